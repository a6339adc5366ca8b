#include "login/ModifyNickNameMod.h"
