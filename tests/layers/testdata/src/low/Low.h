// Low layer.
#pragma once
