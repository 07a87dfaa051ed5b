#include "viewer/palaeo/NumberText.h"

#include <charconv>
#include <cmath>

std::optional<double> ReadModelNumber(std::string_view text)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // from_chars reads the C form whatever the locale; it also knows "inf"
    // and "nan", which are no numbers here.
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ReadPlateNumber(std::string_view text)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const std::optional<double> value = ReadModelNumber(text);
    if (!value || *value != std::floor(*value) || *value > 999999999.0)
        return std::nullopt;
    return int(*value);
}
