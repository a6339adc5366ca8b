// The lower library.
#pragma once
