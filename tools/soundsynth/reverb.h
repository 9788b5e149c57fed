#ifndef REVERB_H
#define REVERB_H

class StereoBuffer;

// A small room after Schroeder: parallel damped combs into series allpasses,
// with slightly different delays per side for width. Returns the wet signal
// only, as long as the input.
StereoBuffer reverb(const StereoBuffer &dry, double roomSize, double damping);

#endif // REVERB_H
