// The general roster's feature part: its windows, their records and handlers, and its widgets,
// registered by name. Start-up calls RegisterGeneralsRoster once, after the libraries it links
// (main/Startup.h); what it registers stays registered, and registering again changes nothing.
#pragma once

namespace tez {

void RegisterGeneralsRoster();

}  // namespace tez
