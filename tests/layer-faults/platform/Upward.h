#pragma once
#include "platform/Cp1251.h"
#include "templates/FrontPanel.h"
