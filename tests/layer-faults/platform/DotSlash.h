#pragma once
#include "./templates/FrontPanel.h"
#include "templates/./LidPlate.h"
