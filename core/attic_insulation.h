#pragma once
// Attic Insulation: how many times better an attic holds its heat when insulation is added to
// what is already there, looked up in a table of measured factors.

#include <QString>

#include <array>

namespace calc {

enum class Insulation { None, R11, R13, R19, R22 };

// What an attic may have already, and what may be added to it.
inline constexpr std::array<Insulation, 5> existingInsulations = {
    Insulation::None, Insulation::R11, Insulation::R13, Insulation::R19, Insulation::R22};
inline constexpr std::array<Insulation, 4> addedInsulations = {
    Insulation::R11, Insulation::R13, Insulation::R19, Insulation::R22};

// "None", "R11", "R13", "R19", "R22".
QString insulationName(Insulation insulation);

// The factor for adding insulation to what is there, as written in the table ("3.8"); empty
// when nothing is added.
QString atticInsulationFactor(Insulation existing, Insulation added);

} // namespace calc
