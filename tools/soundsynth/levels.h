#ifndef LEVELS_H
#define LEVELS_H

// Every sound peaks here, leaving room for the MP3 encoder's overshoot.
constexpr double kPeakDecibels = -3.0;

#endif // LEVELS_H
