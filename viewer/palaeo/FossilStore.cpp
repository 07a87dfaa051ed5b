/*
 * Loads every group on the first call only. A PalaeoError leaves m_groups null and keeps its text,
 * so every later call returns null without reading again.
 */
#include "viewer/palaeo/FossilStore.h"

#include "viewer/palaeo/PalaeoError.h"

FossilStore::FossilStore(QString programFolder)
    : m_programFolder(std::move(programFolder))
{
}

FossilStore::~FossilStore() = default;

const FossilFinds* FossilStore::group(size_t g)
{
    if (!m_tried) {
        m_tried = true;
        try {
            m_groups = std::make_unique<std::array<FossilFinds, FossilGroups.size()>>(LoadFossilGroups(m_programFolder));
        } catch (const PalaeoError& e) {
            m_error = e.message();
        }
    }
    return m_groups && g < m_groups->size() ? &(*m_groups)[g] : nullptr;
}
