#pragma once

#include "viewer/palaeo/FossilFinds.h"

#include <QString>

// The tooltip of a mark of finds: one find in words (its name, family and
// order, named intervals, age range and place today) and how many finds the
// mark gathers.
QString FossilTipText(const FossilFinds& finds, int find, int markCount);
