// High layer.
#pragma once
#include "low/Low.h"
