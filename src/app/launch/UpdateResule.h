// The outcome of the last catalogue update (UpdateManager::result).
#pragma once

namespace tez {

enum class UpdateResule { None = 0, Successed = 1, Failed = 2, FailedButCanEneterGame = 3 };

}  // namespace tez
