// Start-up registration of the inner city's library: its answers to the talent search and
// visit questions.
#pragma once

namespace tez {

void RegisterCity();

}  // namespace tez
