// The login low part's registration: the verification's store binding; the account and the SDK
// layer reset themselves. Start-up calls RegisterLoginBase once, in layer order (main/Startup.h).
#pragma once

namespace tez {

void RegisterLoginBase();

}  // namespace tez
