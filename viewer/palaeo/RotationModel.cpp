#include "viewer/palaeo/RotationModel.h"

#include <algorithm>

void RotationModel::addLine(int movingPlate, double age, const Quaternion& rotation, int fixedPlate)
{
    auto [it, added] = m_index.try_emplace(movingPlate, int(m_plates.size()));
    if (added)
        m_plates.push_back({movingPlate, {}});
    std::vector<Sequence>& sequences = m_plates[size_t(it->second)].sequences;
    if (sequences.empty() || sequences.back().fixedPlate != fixedPlate || age < sequences.back().lines.back().age)
        sequences.push_back({fixedPlate, {}});
    sequences.back().lines.push_back({age, rotation});
    if (fixedPlate == ReferencePlate)
        m_oldestAbsolute = std::max(m_oldestAbsolute, age);
}

int RotationModel::indexOf(int plate) const
{
    const auto it = m_index.find(plate);
    return it == m_index.end() ? -1 : it->second;
}

std::optional<RotationModel::Relative> RotationModel::relativeRotation(int plate, double age) const
{
    const int index = indexOf(plate);
    if (index < 0)
        return std::nullopt;
    return relativeRotationAt(index, age);
}

std::optional<RotationModel::Relative> RotationModel::relativeRotationAt(int index, double age) const
{
    for (const Sequence& s : m_plates[size_t(index)].sequences) {
        if (!(s.lines.front().age <= age && age <= s.lines.back().age))
            continue;
        // The first line not younger than the age: the line itself when it is
        // exactly at the age, else the older end of the interval around it.
        const auto older = std::lower_bound(s.lines.begin(), s.lines.end(), age,
                                            [](const Line& l, double a) { return l.age < a; });
        if (older->age == age)
            return Relative{s.fixedPlate, older->rotation};
        const Line& younger = *(older - 1);
        const double f = (age - younger.age) / (older->age - younger.age);
        return Relative{s.fixedPlate, Slerp(younger.rotation, older->rotation, f)};
    }
    return std::nullopt;
}

std::optional<Quaternion> RotationModel::totalRotation(int plate, double age) const
{
    if (plate == ReferencePlate)
        return Quaternion::identity();
    RotationsAtAge rotations(*this);
    rotations.reset(age);
    const Quaternion* q = rotations.total(indexOf(plate));
    return q ? std::optional<Quaternion>(*q) : std::nullopt;
}

RotationsAtAge::RotationsAtAge(const RotationModel& model)
    : m_model(model)
    , m_state(size_t(model.plateCount()), State::Unknown)
    , m_total(size_t(model.plateCount()))
{
}

void RotationsAtAge::reset(double age)
{
    m_age = age;
    std::fill(m_state.begin(), m_state.end(), State::Unknown);
}

const Quaternion* RotationsAtAge::total(int index)
{
    static const Quaternion identity;
    if (index == ReferenceIndex)
        return &identity;
    if (index < 0)
        return nullptr;

    // Walk down the chain of fixed plates until a plate whose total is settled
    // (or the reference), then settle the plates walked, nearest first. A loop
    // meets a plate still being worked on and leaves the whole chain without
    // a rotation. Iterative, so that a long chain cannot exhaust the stack.
    std::vector<std::pair<int, Quaternion>> walked; // plate index, rotation relative to the next
    const Quaternion* base = nullptr;
    int at = index;
    for (;;) {
        if (at == ReferenceIndex) {
            base = &identity;
            break;
        }
        if (at < 0 || m_state[size_t(at)] == State::Missing || m_state[size_t(at)] == State::Working)
            break;
        if (m_state[size_t(at)] == State::Known) {
            base = &m_total[size_t(at)];
            break;
        }
        const auto relative = m_model.relativeRotationAt(at, m_age);
        if (!relative) {
            m_state[size_t(at)] = State::Missing;
            break;
        }
        m_state[size_t(at)] = State::Working;
        walked.emplace_back(at, relative->rotation);
        at = relative->fixedPlate == RotationModel::ReferencePlate ? ReferenceIndex
                                                                    : m_model.indexOf(relative->fixedPlate);
    }

    Quaternion total = base ? *base : Quaternion{};
    for (auto it = walked.rbegin(); it != walked.rend(); ++it) {
        if (base) {
            total = total * it->second;
            m_total[size_t(it->first)] = total;
        }
        m_state[size_t(it->first)] = base ? State::Known : State::Missing;
    }
    return base ? &m_total[size_t(index)] : nullptr;
}
