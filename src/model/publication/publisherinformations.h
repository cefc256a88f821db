#pragma once

#include "model/resources/webspacedescriptor.h"
#include "model/resources/webspaceentry.h"

#include <QString>

class GlobalHTMLGenerationContext;
class WebProject;

// What one preview or one publication of the open site works with. The
// main window fills the record and keeps it until the publication dialog
// is gone; every party of the run reads that one instance.
struct PublisherInformations
{
    // The seven text fields and the preview flag, one per line.
    QString toString() const;

    bool Preview = false;
    // Address of the site's home page.
    QString WebSiteUrl;
    QString mUrlWebSpaceRoot;
    // Public base address of the site.
    QString mCompleteUrlWebSpace;
    // Server root of the publication; set by the publisher's plan.
    QString mDestinationCompletePath;
    // Local output folder of the run, ending with "/": the site's
    // "$preview/" or "$distant/" folder.
    QString WorkPath;
    // Name of the current web space.
    QString User;
    WebSpaceDescriptor mWebSpace;
    WebSpaceEntry mWebSpaceEntry;
    // The site being published; not owned.
    WebProject *mProject = nullptr;
    // The context of the run while the generator builds the site; not owned.
    GlobalHTMLGenerationContext *mGenerationContext = nullptr;
};
