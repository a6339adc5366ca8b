// One personal mail (root "mails", keyed by mail key); the mail reader also builds such nodes
// from its local list of system mails.
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class MailDicCls : public DataNode<MailDicCls> {
  public:
    std::string title;
    // Subtitle, shown in the list when the mail has no attachment
    std::string viceTitle;
    std::string content;
    // Creation time (seconds); shown as the time since then
    int32_t creatTime = 0;
    // Expiry (seconds); a mail whose `clearTime` − now is below 1 is not listed
    int32_t clearTime = 0;
    // Attachment as JSON text of a reward list; empty for none
    std::string packageJSON;
    // 1 when the attachment has been claimed
    int32_t received = 0;
    // Kind of mail, also the tab of the red-point bookkeeping: for the battle replay, 0 asks the world-
    // battle record by the mail's key and 2 asks the battle record by `warData`
    int32_t mailType = 0;
    // Category shown with the mail (text "mailType" + value)
    int32_t clientType = 0;
    int32_t clientTag = 0;
    std::string from;
    std::string buttonType;
    std::string buttonJSON;
    std::string infoType;
    std::string infoJSON;
    std::string tag;
    // Non-zero keeps a mail not yet opened from lighting the mail red point
    int32_t redFlag = 0;
    // Mail id; the battle-replay table is keyed by it
    std::string mailId;
    // Sort weight: the mail list is ordered by `weight` descending, then by `creatTime` descending
    int32_t weight = 0;
    int32_t warZone = 0;
    // Key of the battle record that the mail can replay
    std::string warData;

    static void BindProperties(DataPropertyBuilder<MailDicCls>& t) {
        t.Add<&MailDicCls::title>("title")
            .Add<&MailDicCls::viceTitle>("viceTitle")
            .Add<&MailDicCls::content>("content")
            .Add<&MailDicCls::creatTime>("creatTime")
            .Add<&MailDicCls::clearTime>("clearTime")
            .Add<&MailDicCls::packageJSON>("packageJSON")
            .Add<&MailDicCls::received>("received")
            .Add<&MailDicCls::mailType>("mailType")
            .Add<&MailDicCls::clientType>("clientType")
            .Add<&MailDicCls::clientTag>("clientTag")
            .Add<&MailDicCls::from>("from")
            .Add<&MailDicCls::buttonType>("buttonType")
            .Add<&MailDicCls::buttonJSON>("buttonJSON")
            .Add<&MailDicCls::infoType>("infoType")
            .Add<&MailDicCls::infoJSON>("infoJSON")
            .Add<&MailDicCls::tag>("tag")
            .Add<&MailDicCls::redFlag>("redFlag")
            .Add<&MailDicCls::mailId>("mailId")
            .Add<&MailDicCls::weight>("weight")
            .Add<&MailDicCls::warZone>("warZone")
            .Add<&MailDicCls::warData>("warData");
    }
};

}  // namespace tez
