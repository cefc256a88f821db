#pragma once

#include "model/site/siteview.h"

#include <QStringList>

class WebProject;

// A page editor that a test registers as a site's view: it gives the
// answers it is set to and records each question in log, in order:
// "leave?", "delete? <page>", "create <page> <flag>".
class SiteViewStandIn : public SiteView
{
public:
    // Registers with site when given.
    explicit SiteViewStandIn(WebProject *site = nullptr);

    LeaveAnswer leaveCurrentPage() override;
    bool confirmPageDeletion(const QString &pageName) override;
    bool acceptNewPage(WebPageData *page, bool flag) override;

    LeaveAnswer leaveAnswer;
    bool deleteAnswer = true;
    bool createAnswer = true;
    QStringList questions;
    // Where the questions are recorded: questions, or a list of the test's.
    QStringList *log = &questions;
};
