// The library that links the lower one.
#pragma once
