#pragma once

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class HyperLink;
class QObject;
class QSize;
class QWebPage;
class QWidget;
class WysiwygDataGeneric;
class WysiwygInspectorSheet;
class XmlMapping;

// The page component families as the editor knows them. Each family
// registers from its own folder while the program starts: the entry of each
// of its kinds in the insertion menu (a data class created by its type name,
// which makes its own editor object), its inspector pages, and what the
// editor's own pages and its scene ask of its kinds. The editor names no
// family: the scene, the view and the inspector pages ask the registry.
//
// The registry is made on first use, so it exists before the first
// registration whatever order the program's static objects start in;
// registrations use literal names, never another source's statics. Once the
// program runs it is only read.
class ComponentRegistry
{
public:
    // A kind's entry in the insertion menu.
    struct Insertion
    {
        // The data class the scene creates by this type name; it makes
        // its own editor object.
        QString dataClass;
        // Sections follow each other in ascending order, a separator after
        // each one that shows an entry; entries by ascending rank within one.
        int section = 0;
        int rank = 0;
        // Offered only in the development layout.
        bool developmentOnly = false;
        // In the submenu of older components instead of a section.
        bool older = false;
        // Also in the shop's own menu.
        bool shopMenu = false;
    };

    // What the link page edits for one component.
    struct LinkBinding
    {
        HyperLink *link = nullptr;
        // The link kinds the page offers; negative leaves them as they are.
        int linkOptions = -1;
        // The page shows its note on market cards, and a link to the blog
        // leads to defaultBlogId.
        bool marketCardNote = false;
        QString defaultBlogId;
    };

    using SheetFactory = WysiwygInspectorSheet *(*)(QWidget *parent);
    using LinkBinder = LinkBinding (*)(WysiwygDataGeneric *data);
    // The picture a component's size follows and the width of its border;
    // false for data of another kind.
    using PictureReader = bool (*)(const WysiwygDataGeneric *data, QString *imageName,
                                   int *borderWidth);
    // The name a component offers to links (a frame to open in, an anchor
    // to lead to); false for data of another kind.
    using TargetName = bool (*)(const XmlMapping *component, QString *name);
    using StandIn = std::unique_ptr<XmlMapping> (*)();
    // A component showing a text dropped or pasted on the page, in language.
    using TextComponent = std::unique_ptr<WysiwygDataGeneric> (*)(const QString &language,
                                                                 const QString &text);
    // A component showing a site image (its stored name) at size.
    using PictureComponent = std::unique_ptr<WysiwygDataGeneric> (*)(const QString &imageName,
                                                                    const QSize &size);
    // Gives page the connection its component of dataClass renders through;
    // false when the kind is not one of the connection's.
    using RenderingConnection = bool (*)(const QString &dataClass, QWebPage *page);

    static ComponentRegistry &instance();

    ComponentRegistry(const ComponentRegistry &) = delete;
    ComponentRegistry &operator=(const ComponentRegistry &) = delete;

    // Registration. Each returns true, for a static of the registering
    // source to hold.
    bool registerInsertion(const Insertion &entry);
    // Pages are created in ascending rank: the inspector's tool bar shows
    // them in that order, and binds them in that order.
    bool registerInspectorPage(int rank, SheetFactory create, bool developmentOnly = false);
    bool registerLinkBinder(const QString &moduleClass, LinkBinder binder);
    bool registerPictureSized(const QString &moduleClass, PictureReader reader);
    bool registerFrameTarget(const QString &dataClass, TargetName name);
    bool registerAnchor(const QString &dataClass, TargetName name);
    // What the scene creates for a type name that no data class has.
    bool registerStandIn(const QString &typeName, StandIn create);
    bool registerTextComponent(TextComponent create);
    bool registerPictureComponent(PictureComponent create);
    bool registerRenderingConnection(RenderingConnection connection);

    template <class Sheet>
    static WysiwygInspectorSheet *createSheet(QWidget *parent)
    {
        return new Sheet(parent);
    }

    // The entries of the insertion menu: the sections' entries by section
    // and rank, then the older components by rank.
    QList<Insertion> insertions() const;
    // The makers of the registered pages in ascending rank, leaving out
    // those of the development layout outside it.
    QList<SheetFactory> inspectorPages(bool development) const;
    // The bindings of every kind whose editor object module is, in the
    // order of the kinds' class names.
    QList<LinkBinding> linkBindings(const QObject *module, WysiwygDataGeneric *data) const;
    // Whether module is the editor object of a kind whose size follows its
    // picture.
    bool isPictureSized(const QObject *module) const;
    bool readPicture(const WysiwygDataGeneric *data, QString *imageName, int *borderWidth) const;
    // The name a component of a registered kind offers; false otherwise.
    bool frameTarget(const XmlMapping *component, QString *name) const;
    bool anchor(const XmlMapping *component, QString *name) const;
    // Null when no family stands in for typeName.
    std::unique_ptr<XmlMapping> createStandIn(const QString &typeName) const;
    // Null when no family registered one.
    std::unique_ptr<WysiwygDataGeneric> createTextComponent(const QString &language,
                                                            const QString &text) const;
    std::unique_ptr<WysiwygDataGeneric> createPictureComponent(const QString &imageName,
                                                               const QSize &size) const;
    // Whether a registered connection took the page of a component of
    // dataClass.
    bool connectRendering(const QString &dataClass, QWebPage *page) const;

private:
    struct InspectorPage
    {
        int rank = 0;
        SheetFactory create = nullptr;
        bool developmentOnly = false;
    };

    ComponentRegistry();

    std::vector<Insertion> m_insertions;
    std::vector<InspectorPage> m_inspectorPages;
    std::map<QString, LinkBinder> m_linkBinders;
    std::map<QString, PictureReader> m_pictureReaders;
    std::map<QString, TargetName> m_frameTargets;
    std::map<QString, TargetName> m_anchors;
    std::map<QString, StandIn> m_standIns;
    TextComponent m_textComponent = nullptr;
    PictureComponent m_pictureComponent = nullptr;
    std::vector<RenderingConnection> m_renderingConnections;
};
