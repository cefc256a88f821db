#pragma once

#include <QObject>

#include <memory>

class WysiwygDataGeneric;

// The editor object of one page component. It owns the component's data and
// a reference copy of it.
class WysiwygModuleGeneric : public QObject
{
    Q_OBJECT

public:
    WysiwygModuleGeneric();
    ~WysiwygModuleGeneric() override;

    WysiwygDataGeneric *data() const;
    WysiwygDataGeneric *referenceData() const;
    // Takes ownership of data and keeps a clone of it as the reference copy.
    void setData(WysiwygDataGeneric *data);

private:
    std::unique_ptr<WysiwygDataGeneric> m_data;
    std::unique_ptr<WysiwygDataGeneric> m_referenceData;
};
