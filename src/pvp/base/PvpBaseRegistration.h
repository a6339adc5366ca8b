// Start-up registration of this library: fills the role-data system's slots of its services.
#pragma once

namespace tez {

void RegisterPvpBase();

}  // namespace tez
