#include "editor/wysiwygmodulegeneric.h"

#include "core/wysiwygdatageneric.h"

WysiwygModuleGeneric::WysiwygModuleGeneric() = default;

WysiwygModuleGeneric::~WysiwygModuleGeneric() = default;

WysiwygDataGeneric *WysiwygModuleGeneric::data() const
{
    return m_data.get();
}

WysiwygDataGeneric *WysiwygModuleGeneric::referenceData() const
{
    return m_referenceData.get();
}

void WysiwygModuleGeneric::setData(WysiwygDataGeneric *data)
{
    m_data.reset(data);
    m_referenceData.reset();
    if (!data)
        return;
    std::unique_ptr<XmlMapping> copy = data->clone();
    if (auto *reference = dynamic_cast<WysiwygDataGeneric *>(copy.get())) {
        copy.release();
        m_referenceData.reset(reference);
    }
}
