#pragma once
#include \
    "templates/FrontPanel.h"
#\
include "session/StartAndClose.h"
