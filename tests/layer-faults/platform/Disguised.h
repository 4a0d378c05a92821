#pragma once
%:include "templates/FrontPanel.h"
#/* a comment reads as a blank */ include "templates/LidPlate.h"
#include "/templates/SlotRows.h"
#define UPWARD "templates/WholeSet.h"
#include UPWARD
