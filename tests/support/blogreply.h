#pragma once

#include "support/curlrequest.h"

#include <QJsonObject>
#include <QStringList>

// What the published blog's script ("zu_blog/zu_blog.php") answered, as
// its tests read it.
namespace BlogReply {

// The answer's JSON object; an empty one when it holds none.
QJsonObject json(const CurlReply &reply);
// The texts of the comments a page of the blog's list holds, in order.
QStringList messages(const CurlReply &reply);

} // namespace BlogReply
