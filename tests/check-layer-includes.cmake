# Fails, naming each file and include, when an include in TREE runs against the layer order: a folder of
# TREE may include only itself and the folders before it in LAYERS, only the last (the window) may include
# Qt, every folder must be a layer and the root holds only CMakeLists.txt. The compiler alone can't refuse
# these while all layers share one include root.
# Usage: cmake -DTREE=<src> -DLAYERS=<lowest;...;highest> -P check-layer-includes.cmake
cmake_minimum_required(VERSION 3.25)

list(GET LAYERS -1 window)
set(faults "")

file(GLOB entries LIST_DIRECTORIES true RELATIVE ${TREE} ${TREE}/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${TREE}/${entry})
    if(NOT entry IN_LIST LAYERS)
      list(APPEND faults "${entry}: a folder that is no layer, so nothing checks its includes")
    endif()
  elseif(NOT entry STREQUAL "CMakeLists.txt")
    list(APPEND faults "${entry}: a file at the root, outside every layer")
  endif()
endforeach()

set(extensions h hh hpp hxx h++ inl ipp tpp c cc cpp cxx c++)

foreach(layer IN LISTS LAYERS)
  list(FIND LAYERS ${layer} rank)
  list(TRANSFORM extensions PREPEND "${TREE}/${layer}/*." OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files RELATIVE ${TREE} ${patterns})
  foreach(file IN LISTS files)
    file(READ ${TREE}/${file} text)
    # The preprocessor joins a line that ends in a backslash to the next before it reads a directive.
    string(REGEX REPLACE "\\\\\r?\n" "" text "${text}")
    # A list can't hold a ';', and a lone '[' swallows the separators after it; no header's name has either.
    string(REGEX REPLACE "[;[]" " " text "${text}")
    # Every line that may be a directive: one that starts with '#', its digraph '%:' or a comment.
    string(REGEX MATCHALL "(^|\n)[ \t]*(#|%:|/\\*)[^\n]*" lines "${text}")
    foreach(line IN LISTS lines)
      # A comment reads as a blank, even between '#' and "include".
      string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " line "${line}")
      string(STRIP "${line}" line)
      if(NOT line MATCHES "^(#|%:)[ \t]*include(_next)?[ \t]*(.*)$")
        continue()
      endif()
      set(operand "${CMAKE_MATCH_3}")
      if(NOT operand MATCHES "^(<([^>]+)>|\"([^\"]+)\")")
        list(APPEND faults "${file}: an include the check can't read (${operand}), name the header itself")
        continue()
      endif()
      set(header "${CMAKE_MATCH_2}${CMAKE_MATCH_3}")
      # "./templates/X.h" and "templates/./X.h" reach templates/X.h from the include root all the same.
      string(REGEX REPLACE "/+" "/" name "${header}")
      string(REGEX REPLACE "(^|/)(\\./)+" "\\1" name "${name}")
      if(name MATCHES "\\.\\.")
        list(APPEND faults "${file}: ${header} climbs out of its folder, name it from the include root")
      elseif(name MATCHES "^/")
        list(APPEND faults "${file}: ${header} is a path on this machine, name it from the include root")
      elseif(name MATCHES "^([A-Za-z_]+)/" AND CMAKE_MATCH_1 IN_LIST LAYERS)
        set(used ${CMAKE_MATCH_1})
        list(FIND LAYERS ${used} used_rank)
        if(used_rank GREATER rank)
          list(APPEND faults "${file}: ${layer} may not include ${header} (${used} sits above ${layer})")
        endif()
      elseif(name MATCHES "^(qt[0-9]*/)?(Q|q[a-z0-9_]*\\.h$)" AND NOT layer STREQUAL window)
        # Qt's headers: QString, QtCore/QString, QtCore, and the lower-case files behind them, qstring.h.
        list(APPEND faults "${file}: only ${window} may include Qt (${header})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN LAYERS " <- " order)
  message(NOTICE "In ${TREE}, against the layer order ${order}:")
  foreach(fault IN LISTS faults)
    message(NOTICE "  ${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} include fault(s)")
endif()
