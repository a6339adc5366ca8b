#include "login/GiftCodeMod.h"
