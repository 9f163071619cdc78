// The words of the logs that the program reads back: the reasons of the composer's proof lines,
// the solver's step lines, the headings of the composer's listing and of the main report. The
// handlers write them and every reader (the sheets, the log cells) finds them here, so that the
// two cannot drift apart.
#pragma once

#include <string>

namespace puzzle::words {

// The reasons of the composer's proof lines "N.  MARK(COLUMN,ROW)- REASON;".
inline const std::string Picked = "IZBRANO";
inline const std::string NoAfterYes = "izpel. ne";
inline const std::string Demoted = "ZAMENJAVA NE v ne"; // a picked no that a later yes made redundant
inline const std::string SoleCandidate = "IZPELJAVA da";
inline const std::string NoBesideSoleCandidate = "IZPELJAVA ne";
inline const std::string Complement = "KOMPLEMENT";
// A decision of a relational clue's rules cites the clue's number in the composition.
inline std::string ByClue(int number) { return "pogoj " + std::to_string(number); }

// How a proof line ends after its cell's name, for a reason.
inline std::string ProofEnding(const std::string& reason) { return ")- " + reason + ";"; }

// A solver's transitive step line names its target, then " ker " and the cells it rests on.
inline const std::string Because = " ker ";

// The composer's listing starts with this line ("prik. NE-DA").
inline const std::string Listing = "POGOJI";
// The main report ("permutiraj"): the solution's records, then the puzzle's data.
inline const std::string Solution = "RESITEV";
inline const std::string Data = "PODATKI";

} // namespace puzzle::words
