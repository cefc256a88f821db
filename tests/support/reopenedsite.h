#pragma once

#include "model/site/webproject.h"

#include <QString>

// A stored site read again from its folder by a site object of its own, as
// the program opens a site saved before: made the current site, with the
// list of its static files built again. The test saves the site first, and
// says which site is current until then. On destruction the site stops
// being the current one, unless another took its place.
class ReopenedSite
{
public:
    // Reads the site whose folder is root (ending with "/").
    explicit ReopenedSite(const QString &root);
    ~ReopenedSite();
    ReopenedSite(const ReopenedSite &) = delete;
    ReopenedSite &operator=(const ReopenedSite &) = delete;

    // False when the site did not open.
    bool isOpen() const { return m_open; }
    WebProject &project() { return m_project; }

private:
    WebProject m_project;
    bool m_open = false;
};
