// The general's badge: the king, doctor or affair sign in that priority, else the adapt index.
// The two image groups are found below the component by the names its template fields give.
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace tez {

class ImageGroupControl;

class GridGenKingDoctorAdapIndexControl : public platform::Component {
  public:
    // Template fields: the names of the adapt-index and king-doctor image groups below.
    std::string adapIndex = "ImG_adaptIndex";
    std::string kingdoctor = "ImG_kingdoctor";
    std::string genID;

    void SetGen(const std::string& _genID);

    // Hides both, then shows the sign (index 0 king, 1 doctor, 2 affair) or else the adapt index;
    // a missing group is skipped.
    static void ShowSigns(ImageGroupControl* kingdoctorGroup, ImageGroupControl* adapIndexGroup,
                          std::string_view genId);

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("adapIndex", &GridGenKingDoctorAdapIndexControl::adapIndex)
            .Field("kingdoctor", &GridGenKingDoctorAdapIndexControl::kingdoctor)
            .Field("genID", &GridGenKingDoctorAdapIndexControl::genID);
    }
};

}  // namespace tez
