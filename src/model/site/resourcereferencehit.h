#pragma once

#include <QString>

// One place where a searched resource is used: a component of a page (with
// its class name and size), the page's own settings, or a page built on a
// searched template as its template or footer.
struct ResourceReferenceHit
{
    enum Kind {
        HIT_COMPONENT = 0,
        HIT_PAGE_PROPERTIES = 1,
        HIT_PAGE_TEMPLATE = 2,
        HIT_PAGE_FOOTER = 3,
    };

    // The file name of the page or template that holds the use.
    QString ownerName;
    int kind = HIT_PAGE_PROPERTIES;
    // HIT_COMPONENT only: the component's registered class name and its
    // size in pixels (-1 when unset).
    QString elementClassName;
    int elementWidth = -1;
    int elementHeight = -1;
};
