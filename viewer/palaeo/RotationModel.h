#pragma once

#include "viewer/palaeo/SphereMaths.h"

#include <optional>
#include <unordered_map>
#include <vector>

// Finite rotations of plates relative to other plates, as read from rotation
// files: the model that carries a plate back to a past age. Ages are in Ma
// before present (the age of a date is minus the date).
//
// A plate's lines, taken in the order they were added (file after file), fall
// into sequences: consecutive lines with one fixed plate and ages that do not
// go back. A plate that changes its fixed plate at some age (a crossover)
// starts a new sequence there. At an age, the first sequence whose ages span
// it gives the plate's rotation relative to its fixed plate: the line at that
// very age if there is one, else the spherical interpolation between the two
// lines around it. Plate 0 is the absolute reference and never moves; every
// other plate reaches it through a chain of fixed plates.
class RotationModel {
public:
    static constexpr int ReferencePlate = 0;

    void addLine(int movingPlate, double age, const Quaternion& rotation, int fixedPlate);

    struct Relative {
        int fixedPlate;
        Quaternion rotation;
    };
    // The rotation of a plate relative to its fixed plate at an age; none when
    // no sequence of the plate spans that age.
    std::optional<Relative> relativeRotation(int plate, double age) const;
    // The rotation that carries today's position of a point on the plate to its
    // position at that age; none when some plate of the chain has no rotation
    // then (or the chain loops).
    std::optional<Quaternion> totalRotation(int plate, double age) const;

    bool hasPlate(int plate) const { return plate == ReferencePlate || m_index.contains(plate); }
    int plateCount() const { return int(m_plates.size()); }
    // The oldest age given relative to the reference plate; 0 for an empty model.
    double oldestAbsoluteAge() const { return m_oldestAbsolute; }

    // Plates by position, for callers that resolve many rotations at one age
    // (see RotationsAtAge). -1 for a plate absent from the model.
    int indexOf(int plate) const;
    int plateAt(int index) const { return m_plates[size_t(index)].id; }
    std::optional<Relative> relativeRotationAt(int index, double age) const;

private:
    struct Line {
        double age;
        Quaternion rotation;
    };
    struct Sequence {
        int fixedPlate;
        std::vector<Line> lines; // ages never decrease
    };
    struct Plate {
        int id;
        std::vector<Sequence> sequences;
    };

    std::vector<Plate> m_plates;
    std::unordered_map<int, int> m_index; // plate id -> position in m_plates
    double m_oldestAbsolute = 0.0;
};

// Total rotations of many plates at one age, each worked out once: a plate
// shared by many features, or a fixed plate shared by many plates, costs one
// interpolation. Reset it for each new age.
class RotationsAtAge {
public:
    explicit RotationsAtAge(const RotationModel& model);

    void reset(double age);
    double age() const { return m_age; }
    // The total rotation of the plate at position `index` of the model (or of
    // the reference plate when index is -2); none when it has none at this age.
    const Quaternion* total(int index);

    static constexpr int ReferenceIndex = -2;

private:
    enum class State : unsigned char { Unknown, Working, Known, Missing };
    const RotationModel& m_model;
    double m_age = 0.0;
    std::vector<State> m_state;
    std::vector<Quaternion> m_total;
};
