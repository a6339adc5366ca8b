#include "login/ModifyHeadMod.h"
