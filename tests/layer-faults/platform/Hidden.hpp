#pragma once
#include "templates/FrontPanel.h"
