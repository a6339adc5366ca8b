// Reaches up to the library that links this one.
#pragma once
#include "b/B.h"
