// Reaches up to a library it does not link.
#include "high/High.h"
#include "low/Low.h"
