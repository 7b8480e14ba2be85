// The rule of a counted run: a finished lesson piece counts as a run of its lesson (and as a
// growth point) with at least this many keystrokes, and a series is booked into the progress
// only with at least as many.

/** Keystrokes a finished piece needs to count as a run of its lesson, and a series to be booked. */
export const MINDEST_ANSCHLAEGE = 30;
