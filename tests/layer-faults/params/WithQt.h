#pragma once
#include "platform/Cp1251.h"
#include <QString>
