# Fails, naming each layer, object and symbol, when a layer's library uses a velmora symbol that only a layer
# above it defines. Linking can't refuse such a call: the executable's link line holds every layer's static
# library, so the call resolves whichever way it runs. Usage:
#   cmake -DNM=<nm> -DLIBRARIES=<layer>=<library>;... -P check-layer-symbols.cmake
# with the libraries lowest layer first; a layer may name more than one library.
cmake_minimum_required(VERSION 3.25)

set(layers "")
set(checks "")
set(faults "")

# The first pass learns the lowest layer that defines each symbol, the second checks every use against it.
foreach(entry IN LISTS LIBRARIES)
  if(NOT entry MATCHES "^([^=]+)=(.+)$")
    message(FATAL_ERROR "${entry}: expected <layer>=<library>")
  endif()
  set(layer ${CMAKE_MATCH_1})
  set(library ${CMAKE_MATCH_2})
  if(NOT layer IN_LIST layers)
    list(APPEND layers ${layer})
  endif()
  list(FIND layers ${layer} rank)

  # -C demangles, so that vtables, typeinfo, guard variables and thunks read as "... for velmora::...".
  execute_process(COMMAND ${NM} -C --extern-only ${library} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} could not read ${library}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
  list(APPEND checks "${rank}" "${library}")
  set("lines_${library}" "${lines}")
  foreach(line IN LISTS lines)
    # U, w and v mark a use; every other letter a definition.
    if(line MATCHES "^[0-9a-f]+ [^Uwv] (.*velmora::.*)$")
      if(NOT DEFINED "defined_${CMAKE_MATCH_1}")
        set("defined_${CMAKE_MATCH_1}" ${rank})
      endif()
    endif()
  endforeach()
endforeach()

while(checks)
  list(POP_FRONT checks rank library)
  list(GET layers ${rank} layer)
  # nm names each member of an archive before its symbols, and nothing for a lone object.
  get_filename_component(object ${library} NAME)
  foreach(line IN LISTS "lines_${library}")
    if(line MATCHES "^(.+):$")
      set(object ${CMAKE_MATCH_1})
    elseif(line MATCHES "^ +[Uwv] (.*velmora::.*)$")
      set(symbol ${CMAKE_MATCH_1})
      if(NOT DEFINED "defined_${symbol}")
        list(APPEND faults "${layer}, ${object}: uses ${symbol}, which nothing in or below ${layer} defines")
      elseif(${defined_${symbol}} GREATER rank)
        list(GET layers ${defined_${symbol}} definer)
        list(APPEND faults
          "${layer}, ${object}: uses ${symbol}, which ${definer} defines (${definer} sits above ${layer})")
      endif()
    endif()
  endforeach()
endwhile()

if(faults)
  list(JOIN layers " <- " order)
  message(NOTICE "Against the layer order ${order}:")
  foreach(fault IN LISTS faults)
    message(NOTICE "  ${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} symbol fault(s)")
endif()
