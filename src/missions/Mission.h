// The view of one mission (area, id) that the mission code hands around: the configuration entry
// fixed at reset, the role-data record read live at each call, and four extensions made on first
// use. Missions, extensions and mission lists come from pools and go back to them through their
// owner (the registry owns its cached views); an object given back twice is refused with an error
// line. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Logger.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "roledata/SysDtSealed.h"

namespace tez {

class MissDicCls;
class Mission;

// A stack of free objects over objects the pool owns for the whole run (it never shrinks). A pool
// is not reset between tests: an object still held stays valid and goes back when its holder
// gives it, and a free one is as good as new (Take resets it).
template <class T>
class MissPool {
  public:
    std::vector<T*> objCache;
    int objCacheLen = 0;

    T* Take() {
        if (objCacheLen > 0) return objCache[--objCacheLen];
        owned_.push_back(std::make_unique<T>());
        return owned_.back().get();
    }
    // Only a running object: a stopped one is in the pool already and would get two owners.
    void Give(T* obj, std::string_view what) {
        if (!obj) return;
        if (!obj->running) {
            Logger::Error(std::string(what) + ": an object that is not running is not taken back twice");
            return;
        }
        obj->Dispose();
        if (objCacheLen < static_cast<int>(objCache.size())) {
            objCache[objCacheLen] = obj;
        } else {
            objCache.push_back(obj);
        }
        ++objCacheLen;
    }

  private:
    std::vector<std::unique_ptr<T>> owned_;
};

class MissionExt : public SysDtSealed {
  public:
    Mission* mission = nullptr;

    void ResetMissionExt(Mission* m) {
        mission = m;
        Init();
    }

  protected:
    void InitFun() override {}
    void DisposeFun() override { mission = nullptr; }
};

// What the mission plays.
class MissAction : public MissionExt {
  public:
    static inline MissPool<MissAction> pool;  // kept: owns every MissAction made
    static MissAction* GetObject(Mission* m);
    static void DisObject(MissAction* obj) { pool.Give(obj, "MissAction.DisObject"); }

    // "actionType" of the entry; a missing key raises the JSON library's missing-key error.
    int actionType() const;
    std::string actionData() const;
    // The story to play for storyType, with the record's "storyRndIndex" as the variant.
    std::optional<std::string> GetRealStoryId(int storyType) const;
};

// The record's free-form values.
class MissDicValues : public MissionExt {
  public:
    static inline MissPool<MissDicValues> pool;  // kept: owns every MissDicValues made
    static MissDicValues* GetObject(Mission* m);
    static void DisObject(MissDicValues* obj) { pool.Give(obj, "MissDicValues.DisObject"); }

    int64_t GetInt(std::string_view intKey, int64_t defVal) const;
    std::optional<std::string> GetString(std::string_view stringKey,
                                         std::optional<std::string> defVal = std::nullopt) const;
};

class MissSignList;

// The icons of the mission's map bubble.
class MissShowSign : public MissionExt {
  public:
    static inline MissPool<MissShowSign> pool;  // kept: owns every MissShowSign made
    static MissShowSign* GetObject(Mission* m);
    static void DisObject(MissShowSign* obj) { pool.Give(obj, "MissShowSign.DisObject"); }

    // The shared sign list, rebuilt for this mission.
    MissSignList& missSignList() const;
    // Style index (0 to 2): the record's "genIcon" split at ",", else the entry's "genIcon".
    std::optional<std::string> GetIndexStyle(int index) const;
    std::string GetGenIconID() const;
    // The same with the mission's record as GetMissObj gives it now, already read by the caller.
    std::string GetGenIconID(const MissDicCls* record) const;

  private:
    friend class MissSignList;
    // Where the styles come from: the record's "genIcon" split at ",", else the entry's array.
    struct Styles {
        const std::vector<std::string>* split = nullptr;
        TezJson::JsonData icons{nullptr};
    };
    Styles StylesOf(const MissDicCls* record) const;
    static std::optional<std::string> StyleAt(const Styles& styles, int index);
};

// The step view; nothing attaches one yet.
class MissStp : public MissionExt {
  public:
    static inline MissPool<MissStp> pool;  // kept: owns every MissStp made
    static MissStp* GetObject(Mission* m);
    static void DisObject(MissStp* obj) { pool.Give(obj, "MissStp.DisObject"); }

    int stpIndex() const { return 0; }
};

class MissSignUnit {
  public:
    std::string signType;
    std::string p0, p1, p2, p3, p4;

    void ResetSign(std::string_view type, const std::vector<std::string>& styleArr);
    // p0 to p4 from the first five elements, the rest empty.
    void SetPmStrArr(const std::vector<std::string>& array);
    void Dispose();
};

// One shared list of up to three signs, describing the mission it was last built for.
class MissSignList {
  public:
    static constexpr int MAX_SIGN_NUM = 3;
    static constexpr std::string_view DEFAULT = "Default";
    static constexpr std::string_view CITY_BUBBLE = "cityBubble";
    static inline const std::vector<std::string> TOTAL_SIGN_TYPE_LIST = {"cityBubble"};
    static inline ProgramState<std::vector<std::string>> DefStriArr{"MissSignList.DefStriArr",
                                                                    {"Default", ""}};
    // separator -> source -> pieces; never evicted.
    static inline ProgramState<
        std::unordered_map<char, std::unordered_map<std::string, std::vector<std::string>>>>
        splitCache{"MissSignList.splitCache"};

    std::array<MissSignUnit, MAX_SIGN_NUM> signList;
    int signNum = 0;

    static MissSignList& Instance();
    void ResetMissionSign(Mission& mission);
    // Memoised; the array is shared: do not change it.
    static const std::vector<std::string>& GetSplitArr(const std::string& source, char separator);
    static bool IsSignLegal(std::string_view signType);

  private:
    friend class MissShowSign;
    void ResetFrom(const MissShowSign& view, const MissDicCls* record);
};

class Mission : public SysDtSealed {
  public:
    using JsonData = TezJson::JsonData;
    using List = std::vector<Mission*>;

    std::string _area;
    std::string _id;
    JsonData _MissCFG{nullptr};
    MissStp* _missStp = nullptr;
    MissDicValues* _missDicValues = nullptr;
    MissAction* _missAction = nullptr;
    MissShowSign* _missShowSign = nullptr;

    static inline MissPool<Mission> pool;  // kept: owns every Mission made
    static inline ProgramState<std::vector<std::unique_ptr<List>>> objVecCache{"Mission.objVecCache"};
    static inline ProgramState<int> objVecCacheLen{"Mission.objVecCacheLen", 0};

    static Mission* GetObject(std::string_view area, std::string_view id);
    static void DisObject(Mission* mission) { pool.Give(mission, "Mission.DisObject"); }
    // An empty pooled list; DisObjectVec empties it (the missions stay with their owners).
    static List* GetObjectVec();
    static void DisObjectVec(List* list);

    void ResetMission(std::string_view area, std::string_view id);
    void ResetCfg();

    std::shared_ptr<MissDicCls> missDtCls() const;
    const JsonData& missCfg() const { return _MissCFG; }
    const std::string& area() const { return _area; }
    const std::string& id() const { return _id; }
    std::optional<std::string> group() const;
    int groupIndex() const;
    // "type" and "name" are required: a missing key raises the JSON library's missing-key error.
    int type() const;
    std::string name() const;
    std::string cfgMissId() const;
    std::optional<std::string> cityKey() const;
    bool isStpMiss() const;
    MissDicValues* dicValues();
    MissAction* action();
    MissShowSign* showSign();

    bool CanShow() const;
    bool IsComplete() const;
    bool IsRunning() const;
    bool IsTermMatched(std::string_view termKey) const;

  protected:
    void InitFun() override {}
    void DisposeFun() override;
};

}  // namespace tez
