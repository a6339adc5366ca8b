// Reaches up to a library it does not link.
#include "low/Low.h"
#include "high/High.h"
