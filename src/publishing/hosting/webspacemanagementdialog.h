#pragma once

#include "model/resources/webspacedescriptor.h"
#include "model/resources/webspaceentry.h"

#include <QDialog>

// Management of the remote web space: shows which server and which site it
// works on. It keeps its own copies of the web space's records and changes
// nothing of the caller's.
//
// Browsing and removing the remote files come with the web-space management
// itself.
class WebSpaceManagementDialog : public QDialog
{
    Q_OBJECT

public:
    WebSpaceManagementDialog(QWidget *parent, const WebSpaceDescriptor &webSpace,
                             const WebSpaceEntry &site);
    ~WebSpaceManagementDialog() override;

    const WebSpaceDescriptor &webSpace() const { return m_webSpace; }
    const WebSpaceEntry &site() const { return m_site; }

private:
    const WebSpaceDescriptor m_webSpace;
    const WebSpaceEntry m_site;
};
