/*
 * Defines each factory sound as a constexpr Preset of a name and 44 values in the order the layout
 * comment gives, grouped by family, then lists all 80 in kPresets in an order that mixes the
 * families. The records sit in an anonymous namespace, so only the array reaches other files. A
 * new sound must be defined here and also placed in the array, whose declared size must match the
 * list.
 */
#include "FactoryPresets.h"

// Each record reads, line by line: VCO 1 (range, freq, mod, source, width),
// VCO 2 (the same), sync and the two mixer levels; VCF (cutoff, resonance,
// mode, band pass, modulation, source, key track), ENV 1 and ENV 2 (attack,
// decay, sustain), LFO rate, VCA, glide, volume; transpose, voice mode, the
// arpeggiator (state, rate, octaves, order), vibrato (rate, depth), delay
// (time, feedback, mix) and reverb (size, tone, mix).

namespace
{
// Brass: two sawtooth oscillators a few cents apart into a low-pass whose
// envelope opens a little slower than the amplitude rises, the classic swell
// of a brass section; fifths programs tune VCO 2 up seven semitones.
constexpr Preset fatBrass { "Fat Brass",
    2, 0, 0, 0, 0.5f,  2, 0.08f, 0, 0, 0.5f,  false, -0.9f, -0.9f,
    0.45f, 0.25f, 0, false, 0.45f, 0, 1,  0.02f, 0.4f, 0.8f, 0.08f, 0.5f, 0.35f,  5, 0, 0, 0.34f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.3f, 0,  0.5f, 0.5f, 0.15f };
// Same as Fat Brass except that VCO 2's freq is 7 rather than 0.08, with cutoff 0.42 instead of
// 0.45 and volume 0.28 instead of 0.34.
constexpr Preset fifthsBrass { "Fifths Brass",
    2, 0, 0, 0, 0.5f,  2, 7, 0, 0, 0.5f,  false, -0.9f, -0.7f,
    0.42f, 0.25f, 0, false, 0.45f, 0, 1,  0.03f, 0.5f, 0.75f, 0.1f, 0.6f, 0.3f,  4, 0, 0, 0.28f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.18f };
// Both VCOs drop to range 1, and voice mode is 0, the value every bass below uses, rather than Fat
// Brass's 2.
constexpr Preset bassBrass { "Bass Brass",
    1, 0, 0, 0, 0.5f,  1, 0.1f, 0, 0, 0.5f,  false, -0.9f, -0.8f,
    0.38f, 0.3f, 0, false, 0.5f, 0, 1,  0.01f, 0.35f, 0.8f, 0.06f, 0.35f, 0.25f,  4, 0, 0, 0.24f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.08f };
// One of two brass programs with a non-zero delay mix (0.15, with time 0.3); its reverb size of
// 0.75 is the widest of the brass.
constexpr Preset wideBrassFifths { "Wide Brass Fifths",
    2, 0, 0, 0, 0.5f,  2, 7, 0, 0, 0.5f,  false, -0.85f, -0.85f,
    0.44f, 0.2f, 0, false, 0.4f, 0, 1,  0.04f, 0.6f, 0.8f, 0.12f, 0.7f, 0.4f,  4, 0, 0, 0.26f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.3f, 0.25f, 0.15f,  0.75f, 0.5f, 0.25f };
// ENV 1 and ENV 2 both have sustain 0 and attack 0.003, where the other brass keep ENV 1's sustain
// at 0.75 or more; VCO 2 sits just under VCO 1 at freq -0.1.
constexpr Preset sawBrassStab { "Saw Brass Stab",
    2, 0, 0, 0, 0.5f,  2, -0.1f, 0, 0, 0.5f,  false, -1, -1,
    0.35f, 0.3f, 0, false, 0.6f, 0, 1,  0.003f, 0.25f, 0, 0.003f, 0.22f, 0,  4, 0, 0, 0.36f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.25f, 0.35f, 0.12f,  0.5f, 0.5f, 0.15f };
// VCO 2's mixer level is 0.3 against -0.9 for VCO 1, with width 0.35, plus glide 0.04, voice mode
// 1 and vibrato depth 0.2 at rate 5.2.
constexpr Preset trumpet { "Trumpet",
    2, 0, 0, 0, 0.5f,  2, 0.05f, 0, 0, 0.35f,  false, -0.9f, 0.3f,
    0.4f, 0.2f, 0, false, 0.5f, 0, 1,  0.04f, 0.4f, 0.85f, 0.07f, 0.3f, 0.45f,  4, 0, 0.04f, 0.19f,
    2, 1, 0, 3, 0, 0,  5.2f, 0.2f,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.14f };

// Basses: VCO 1 an octave or two down, short filter decays with little
// sustain so every note speaks, mono so that the last key wins; octave and sub
// basses stack VCO 2 a range below.
constexpr Preset roundBass { "Round Bass",
    1, 0, 0, 0, 0.5f,  0, 0, 0, 0, 0.5f,  false, 0.7f, 0.5f,
    0.3f, 0.15f, 0, false, 0.35f, 0, 1,  0.002f, 0.6f, 0.7f, 0.002f, 0.3f, 0.2f,  4, 0, 0, 0.24f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0 };
// Both envelopes attack at 0.001 with sustain 0, and its volume of 0.5 is the highest among the
// basses.
constexpr Preset pluckBass { "Pluck Bass",
    1, 0, 0, 0, 0.5f,  1, 0.07f, 0, 0, 0.5f,  false, -0.9f, -0.6f,
    0.28f, 0.35f, 0, false, 0.55f, 0, 1,  0.001f, 0.45f, 0, 0.001f, 0.2f, 0,  4, 0, 0, 0.5f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0 };
// VCO 2 at range 0 is one step under VCO 1's range 1; Round, Square, Mellow and Dub Bass stack
// their oscillators the same way.
constexpr Preset octaveBass { "Octave Bass",
    1, 0, 0, 0, 0.5f,  0, 0, 0, 0, 0.5f,  false, -0.9f, -0.6f,
    0.34f, 0.25f, 0, false, 0.4f, 0, 1,  0.002f, 0.5f, 0.6f, 0.002f, 0.25f, 0.15f,  4, 0, 0, 0.36f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0 };
// Besides Drop Bass, the only bass with a non-zero VCO 1 mod (0.3); it also narrows VCO 1's width
// to 0.3 and adds glide 0.03.
constexpr Preset rubberBass { "Rubber Bass",
    1, 0, 0.3f, 0, 0.3f,  1, 0, 0, 0, 0.5f,  false, 0.8f, -0.5f,
    0.25f, 0.55f, 0, false, 0.6f, 0, 1,  0.002f, 0.5f, 0.5f, 0.002f, 0.35f, 0.05f,  4, 0, 0.03f, 0.34f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0 };
// VCF mode 0.5 is the value shared by every program named for a notch: Notch Pad, Notch Sweep and
// Notch Phaser Pad.
constexpr Preset notchedBass { "Notched Bass",
    1, 0, 0, 0, 0.5f,  1, -0.12f, 0, 0, 0.5f,  false, -1, -0.9f,
    0.4f, 0.45f, 0.5f, false, 0.45f, 0, 1,  0.002f, 0.5f, 0.6f, 0.002f, 0.4f, 0.1f,  4, 0, 0, 0.26f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0 };
// Cutoff 0.24 is the lowest of the basses, and attacks of 0.006 with decays of 0.8 and 0.5 soften
// the onset.
constexpr Preset mellowBass { "Mellow Bass",
    1, 0, 0, 0, 0.5f,  0, 0, 0, 0, 0.5f,  false, 0.6f, -0.3f,
    0.24f, 0.1f, 0, false, 0.25f, 0, 1,  0.006f, 0.8f, 0.75f, 0.006f, 0.5f, 0.3f,  4, 0, 0, 0.28f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.05f };
// Both mixer levels are positive (0.9 and 0.5), with VCO 2 one range below VCO 1.
constexpr Preset squareBass { "Square Bass",
    1, 0, 0, 0, 0.5f,  0, 0, 0, 0, 0.5f,  false, 0.9f, 0.5f,
    0.33f, 0.2f, 0, false, 0.35f, 0, 1,  0.002f, 0.4f, 0.7f, 0.002f, 0.25f, 0.2f,  4, 0, 0, 0.28f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0 };
// VCO 2 sits at freq 0.12 above VCO 1, and both mixer levels are -1.
constexpr Preset fatSawBass { "Fat Saw Bass",
    1, 0, 0, 0, 0.5f,  1, 0.12f, 0, 0, 0.5f,  false, -1, -1,
    0.32f, 0.3f, 0, false, 0.45f, 0, 1,  0.002f, 0.5f, 0.7f, 0.002f, 0.3f, 0.15f,  4, 0, 0, 0.32f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0 };
// VCO 1 is at range 0, and both VCOs take mod -0.12, the negative envelope modulation the
// percussion comment pairs with pitch drops; glide 0.08 is the longest of the basses.
constexpr Preset dropBass { "Drop Bass",
    0, 0, -0.12f, 0, 0.5f,  1, 0, -0.12f, 0, 0.5f,  false, -0.9f, 0.6f,
    0.3f, 0.3f, 0, false, 0.5f, 0, 1,  0.001f, 0.7f, 0.5f, 0.001f, 0.5f, 0.2f,  4, 0, 0.08f, 0.3f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.05f };
// The only bass with a non-zero delay mix (0.2), at time 0.5 and feedback 0.45.
constexpr Preset dubBass { "Dub Bass",
    1, 0, 0, 0, 0.5f,  0, 0, 0, 0, 0.5f,  false, 0.7f, -0.2f,
    0.26f, 0.25f, 0, false, 0.3f, 0, 1,  0.004f, 0.9f, 0.6f, 0.004f, 0.6f, 0.2f,  4, 0, 0, 0.3f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.5f, 0.45f, 0.2f,  0.5f, 0.5f, 0.1f };

// Leads: bright saw or pulse voices with key tracking so the filter follows
// the melody, Legato for connected phrases, a touch of glide and delay; the
// sync leads sweep VCO 2 against VCO 1 with its envelope.
constexpr Preset syncScream { "Sync Scream",
    2, 0, 0, 0, 0.5f,  2, 5, -0.35f, 0, 0.5f,  true, 0, -1,
    0.7f, 0.3f, 0, false, 0.2f, 0, 1,  0.005f, 0.5f, 0.9f, 0.005f, 0.8f, 0.2f,  5, 0, 0.05f, 0.19f,
    2, 1, 0, 3, 0, 0,  5.5f, 0.15f,  0.33f, 0.35f, 0.18f,  0.5f, 0.5f, 0.12f };
// Voice mode 0, where every other lead uses 1; VCO 1's width is 0.35 and key track is 2.
constexpr Preset funkyLead { "Funky Lead",
    2, 0, 0, 0, 0.35f,  2, 0.1f, 0, 0, 0.5f,  false, 0.8f, -0.5f,
    0.4f, 0.55f, 0, false, 0.55f, 0, 2,  0.002f, 0.3f, 0.6f, 0.002f, 0.22f, 0.1f,  4, 0, 0, 0.17f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.25f, 0.35f, 0.1f,  0.5f, 0.5f, 0.08f };
// Adds glide 0.06, vibrato depth 0.1 and a delay of 0.4 time, 0.35 feedback and 0.15 mix.
constexpr Preset classicLead { "Classic Lead",
    2, 0, 0, 0, 0.5f,  2, 0.12f, 0, 0, 0.5f,  false, -0.9f, -0.8f,
    0.55f, 0.35f, 0, false, 0.35f, 0, 2,  0.005f, 0.5f, 0.8f, 0.01f, 0.6f, 0.4f,  4, 0, 0.06f, 0.16f,
    2, 1, 0, 3, 0, 0,  5.5f, 0.1f,  0.4f, 0.35f, 0.15f,  0.5f, 0.5f, 0.12f };
// VCO 1 width is 0.15 and VCO 2's mixer level is 0, with key track 1 and vibrato at rate 5, depth
// 0.15.
constexpr Preset thinReed { "Thin Reed",
    2, 0, 0, 0, 0.15f,  2, 0, 0, 0, 0.5f,  false, 0.8f, 0,
    0.55f, 0.25f, 0, false, 0.2f, 0, 1,  0.03f, 0.3f, 0.85f, 0.03f, 0.4f, 0.5f,  4, 0, 0, 0.2f,
    2, 1, 0, 3, 0, 0,  5, 0.15f,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.12f };
// VCO 2's freq of 0.2 is the widest offset among the leads that keep VCO 2 near unison.
constexpr Preset detunedSawLead { "Detuned Saw Lead",
    2, 0, 0, 0, 0.5f,  2, 0.2f, 0, 0, 0.5f,  false, -0.9f, -0.9f,
    0.6f, 0.25f, 0, false, 0.3f, 0, 2,  0.005f, 0.5f, 0.85f, 0.01f, 0.5f, 0.5f,  4, 0, 0.05f, 0.15f,
    2, 1, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0.2f,  0.5f, 0.5f, 0.15f };
// VCO 2's mixer level is 1 against VCO 1's -1, its width is 0.15, and cutoff is 0.75.
constexpr Preset harshLead { "Harsh Lead",
    2, 0, 0, 0, 0.5f,  2, -0.15f, 0, 0, 0.15f,  false, -1, 1,
    0.75f, 0.5f, 0, false, 0.2f, 0, 2,  0.002f, 0.4f, 0.9f, 0.002f, 0.5f, 0.6f,  4, 0, 0, 0.13f,
    2, 1, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0.12f,  0.5f, 0.5f, 0.1f };
// Glide 0.25 is the longest among the leads.
constexpr Preset glideLead { "Glide Lead",
    2, 0, 0, 0, 0.5f,  2, 0.1f, 0, 0, 0.5f,  false, -0.9f, 0.6f,
    0.55f, 0.3f, 0, false, 0.3f, 0, 2,  0.01f, 0.5f, 0.85f, 0.02f, 0.6f, 0.4f,  4, 0, 0.25f, 0.16f,
    2, 1, 0, 3, 0, 0,  5.5f, 0.12f,  0.375f, 0.35f, 0.18f,  0.5f, 0.5f, 0.15f };
// Sync is on, with VCO 2 at freq 7 and mod -0.2, plus a delay of feedback 0.4 and mix 0.22.
constexpr Preset corvaneLead { "Corvane Lead",
    2, 0, 0, 0, 0.5f,  2, 7, -0.2f, 0, 0.5f,  true, -0.6f, -0.9f,
    0.58f, 0.35f, 0, false, 0.3f, 0, 2,  0.004f, 0.6f, 0.85f, 0.004f, 0.7f, 0.3f,  4, 0, 0.08f, 0.15f,
    2, 1, 0, 3, 0, 0,  5.5f, 0.12f,  0.375f, 0.4f, 0.22f,  0.6f, 0.5f, 0.15f };
// VCF source is 1 with modulation 0.3 at LFO rate 0.3, close to Notch Sweep's source 1 and rate
// 0.25; resonance is 0.75.
constexpr Preset resSweepLead { "Res Sweep Lead",
    2, 0, 0, 0, 0.5f,  2, 0.07f, 0, 0, 0.5f,  false, -1, -0.5f,
    0.35f, 0.75f, 0, false, 0.3f, 1, 2,  0.005f, 0.5f, 0.85f, 0.005f, 0.5f, 0.5f,  0.3f, 0, 0, 0.15f,
    2, 1, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0.2f,  0.5f, 0.5f, 0.15f };
// VCO 2's freq of 9 is the highest of all the synced programs, which otherwise range from 3 to 7.
constexpr Preset electricLead { "Electric Lead",
    2, 0, 0, 0, 0.5f,  2, 9, -0.25f, 0, 0.5f,  true, -0.5f, -1,
    0.62f, 0.4f, 0, false, 0.25f, 0, 2,  0.003f, 0.5f, 0.9f, 0.003f, 0.45f, 0.25f,  4, 0, 0.04f, 0.14f,
    2, 1, 0, 3, 0, 0,  5.5f, 0.15f,  0.375f, 0.35f, 0.15f,  0.5f, 0.5f, 0.12f };
// VCO 1 and the VCF both take source 1, with VCO 1 mod 0.5, at an LFO rate of 6.5.
constexpr Preset rippleLead { "Ripple Lead",
    2, 0, 0.5f, 1, 0.5f,  2, -0.08f, 0, 0, 0.5f,  false, 0.8f, -0.5f,
    0.55f, 0.3f, 0, false, 0.15f, 1, 2,  0.005f, 0.5f, 0.85f, 0.005f, 0.4f, 0.3f,  6.5f, 0, 0, 0.16f,
    2, 1, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0.15f,  0.5f, 0.5f, 0.15f };
// Band pass is on, and its volume of 0.3 is the highest of the leads.
constexpr Preset bandLead { "Band Lead",
    2, 0, 0, 0, 0.5f,  2, 0.1f, 0, 0, 0.5f,  false, -1, -0.8f,
    0.6f, 0.55f, 0, true, 0.25f, 0, 2,  0.005f, 0.5f, 0.85f, 0.01f, 0.5f, 0.4f,  4, 0, 0.04f, 0.3f,
    2, 1, 0, 3, 0, 0,  5.5f, 0.12f,  0.375f, 0.35f, 0.15f,  0.5f, 0.5f, 0.15f };
// VCO 2 at range 3, envelope decays of 1, and a reverb mix of 0.5, the largest in the table, at
// size 0.95.
constexpr Preset cathedralLead { "Cathedral Lead",
    2, 0, 0, 0, 0.5f,  3, 0.07f, 0, 0, 0.4f,  false, -0.8f, 0.5f,
    0.55f, 0.25f, 0, false, 0.25f, 0, 1,  0.05f, 1, 0.85f, 0.08f, 1, 0.5f,  4, 0, 0.06f, 0.13f,
    2, 1, 0, 3, 0, 0,  5, 0.12f,  0.5f, 0.45f, 0.25f,  0.95f, 0.55f, 0.5f };

// Sync sounds: VCO 2 is hard-synced to VCO 1 and tuned or swept above it;
// its envelope or the LFO moves VCO 2's pitch, which sweeps the harmonics
// rather than the note.
constexpr Preset laserSync { "Laser Sync",
    2, 0, 0, 0, 0.5f,  2, 3, -0.6f, 0, 0.5f,  true, 0, -1,
    0.75f, 0.3f, 0, false, 0.1f, 0, 2,  0.001f, 0.4f, 0.5f, 0.001f, 0.25f, 0,  4, 0, 0, 0.24f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.25f, 0.35f, 0.2f,  0.5f, 0.5f, 0.1f };
// Both envelopes have sustain 0 and decays of 1.5 and 1.2, with a reverb size of 0.7.
constexpr Preset bellSync { "Bell Sync",
    2, 0, 0, 0, 0.5f,  2, 7, -0.15f, 0, 0.5f,  true, 0.3f, -0.9f,
    0.7f, 0.2f, 0, false, 0.2f, 0, 2,  0.001f, 1.5f, 0, 0.001f, 1.2f, 0,  4, 0, 0, 0.2f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0.2f,  0.7f, 0.5f, 0.25f };
// VCO 2 sits at freq 6 with mod -0.3 and width 0.4, and its mixer level is 0.9.
constexpr Preset ringPluck { "Ring Pluck",
    2, 0, 0, 0, 0.5f,  2, 6, -0.3f, 0, 0.4f,  true, -0.3f, 0.9f,
    0.6f, 0.3f, 0, false, 0.35f, 0, 2,  0.001f, 0.6f, 0, 0.001f, 0.3f, 0,  4, 0, 0, 0.2f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0.15f,  0.5f, 0.5f, 0.15f };
// VCO 2 uses mod source 1 (mod -0.12) at LFO rate 0.25, with voice mode 2 and envelope attacks of
// 0.6 and 0.8.
constexpr Preset syncSweepPad { "Sync Sweep Pad",
    2, 0, 0, 0, 0.5f,  2, 4, -0.12f, 1, 0.5f,  true, -0.6f, -0.8f,
    0.5f, 0.25f, 0, false, 0.2f, 0, 1,  0.6f, 2, 0.85f, 0.8f, 2, 0.5f,  0.25f, 0, 0, 0.18f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0.15f,  0.8f, 0.5f, 0.35f };

// Pads and organs: Poly, slow attacks and long releases, detuned or pulse-
// width-modulated oscillators for movement, plenty of reverb; the organs use
// square waves a fifth or an octave apart with a gated envelope.
constexpr Preset notchPad { "Notch Pad",
    2, 0, 0, 0, 0.5f,  2, 0.15f, 0, 0, 0.5f,  false, -0.8f, -0.8f,
    0.55f, 0.5f, 0.5f, false, 0.25f, 1, 1,  0.8f, 2, 0.85f, 1, 2, 0.5f,  0.2f, 0, 0, 0.22f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.8f, 0.5f, 0.35f };
// Both VCOs use mod source 1, with mods 0.5 and 0.45, at LFO rate 0.6; attacks are 0.35 and 0.4.
constexpr Preset pwmStrings { "PWM Strings",
    2, 0, 0.5f, 1, 0.5f,  2, 0.1f, 0.45f, 1, 0.5f,  false, 0.8f, 0.7f,
    0.52f, 0.15f, 0, false, 0.2f, 0, 1,  0.35f, 1.5f, 0.85f, 0.4f, 1.5f, 0.6f,  0.6f, 0, 0, 0.2f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.75f, 0.5f, 0.3f };
// VCF mode 0.25 appears nowhere else; VCO 2 sits at range 1, under VCO 1's 2.
constexpr Preset hollowSquare { "Hollow Square",
    2, 0, 0, 0, 0.5f,  1, 0, 0, 0, 0.5f,  false, 0.8f, 0.4f,
    0.48f, 0.3f, 0.25f, false, 0.2f, 0, 1,  0.05f, 1, 0.8f, 0.1f, 1, 0.5f,  4, 0, 0, 0.24f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.25f };
// ENV 2's attack of 2.5 is the longest in the table, and ENV 1 takes 1.2.
constexpr Preset slowFilterSwell { "Slow Filter Swell",
    2, 0, 0, 0, 0.5f,  2, 0.1f, 0, 0, 0.5f,  false, -0.9f, -0.8f,
    0.3f, 0.35f, 0, false, 0.55f, 0, 1,  1.2f, 2.5f, 0.9f, 2.5f, 3, 0.8f,  4, 0, 0, 0.24f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.8f, 0.5f, 0.35f };
// Both envelopes have sustain 1 after 0.003 attacks, and VCF modulation is 0; VCO 2 is at range 3,
// with vibrato rate 6.5.
constexpr Preset pulseOrgan { "Pulse Organ",
    2, 0, 0, 0, 0.5f,  3, 0, 0, 0, 0.5f,  false, 0.8f, 0.5f,
    0.6f, 0.1f, 0, false, 0, 0, 1,  0.003f, 0.2f, 1, 0.003f, 0.2f, 1,  4, 0, 0, 0.17f,
    2, 2, 0, 3, 0, 0,  6.5f, 0.08f,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.2f };
// Band pass and VCF source 1 at LFO rate 0.4, VCO 1 width 0.2, volume 0.45.
constexpr Preset hollowWind { "Hollow Wind",
    2, 0, 0, 0, 0.2f,  2, 0.2f, 0, 0, 0.5f,  false, 0.6f, -0.5f,
    0.5f, 0.6f, 0, true, 0.3f, 1, 1,  0.5f, 1.5f, 0.8f, 0.5f, 1.5f, 0.6f,  0.4f, 0, 0, 0.45f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.8f, 0.5f, 0.35f };
// Mode 0.5 with VCF source 1 at LFO rate 0.35; VCO 2 also takes mod 0.3 from source 1.
constexpr Preset notchPhaserPad { "Notch Phaser Pad",
    2, 0, 0, 0, 0.5f,  2, 0.12f, 0.3f, 1, 0.5f,  false, -0.9f, 0.6f,
    0.55f, 0.55f, 0.5f, false, 0.35f, 1, 1,  0.5f, 2, 0.85f, 0.5f, 2, 0.6f,  0.35f, 0, 0, 0.22f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.8f, 0.5f, 0.3f };
// VCF mode 1, shared with Highpass Whistle and Highpass Sizzle.
constexpr Preset highpassStrings { "Highpass Strings",
    2, 0, 0, 0, 0.5f,  2, 0.14f, 0, 0, 0.5f,  false, -0.9f, -0.9f,
    0.35f, 0.2f, 1, false, 0.15f, 0, 1,  0.4f, 1.5f, 0.85f, 0.5f, 1.5f, 0.5f,  4, 0, 0, 0.24f,
    2, 2, 0, 3, 0, 0,  5.5f, 0.06f,  0.375f, 0.35f, 0,  0.75f, 0.5f, 0.3f };
// VCO 2 at freq 7, both sustains at 1 with 0.003 attacks, vibrato rate 6 and depth 0.06.
constexpr Preset organFifths { "Organ Fifths",
    2, 0, 0, 0, 0.5f,  2, 7, 0, 0, 0.5f,  false, 0.8f, 0.6f,
    0.58f, 0.1f, 0, false, 0, 0, 1,  0.003f, 0.2f, 1, 0.003f, 0.2f, 1,  4, 0, 0, 0.16f,
    2, 2, 0, 3, 0, 0,  6, 0.06f,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.2f };

// Drones: the VCA is held open ("ON"), so a voice that has played keeps
// sounding; slow LFO or drift movement keeps them alive.
constexpr Preset subDrone { "Sub Drone",
    0, 0, 0, 0, 0.5f,  1, 0.05f, 0, 0, 0.5f,  false, -0.9f, 0.5f,
    0.3f, 0.3f, 0, false, 0.2f, 1, 1,  0.5f, 2, 1, 0.005f, 0.4f, 0.3f,  0.1f, 1, 0, 0.2f,
    2, 1, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.2f };
// VCA 1, as in Sub Drone, with VCO 2 at freq 7 and range 2 over VCO 1's 1; delay time 0.75 is the
// longest in the table.
constexpr Preset cosmicDrone { "Cosmic Drone",
    1, 0, 0, 0, 0.5f,  2, 7, 0, 0, 0.5f,  false, -0.8f, -0.6f,
    0.45f, 0.55f, 0, false, 0.3f, 1, 1,  1, 3, 1, 0.005f, 0.4f, 0.3f,  0.15f, 1, 0, 0.18f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.75f, 0.5f, 0.25f,  0.95f, 0.5f, 0.45f };
// LFO rate 0.08 is the slowest in the table, and VCO 2 sits at freq 0.25.
constexpr Preset detuneDrone { "Detune Drone",
    2, 0, 0, 0, 0.5f,  2, 0.25f, 0, 0, 0.5f,  false, -0.9f, -0.9f,
    0.42f, 0.3f, 0, false, 0.15f, 1, 1,  0.8f, 2, 1, 0.005f, 0.4f, 0.3f,  0.08f, 1, 0, 0.16f,
    2, 2, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.85f, 0.5f, 0.35f };

// Filter voices: the sound is in the VCF. Band pass, notch and high pass
// modes with high resonance, moved by the envelope (wah, squelch, talking) or
// by the LFO (sweeps), a saw or narrow pulse underneath.
constexpr Preset bandpassVoice { "Bandpass Voice",
    2, 0, 0, 0, 0.5f,  2, 0.06f, 0, 0, 0.3f,  false, -0.9f, 0.5f,
    0.55f, 0.6f, 0, true, 0.25f, 0, 1,  0.05f, 0.6f, 0.85f, 0.1f, 0.8f, 0.4f,  4, 0, 0, 0.35f,
    2, 1, 0, 3, 0, 0,  5.5f, 0.1f,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.2f };
// Mode 1 with resonance 0.8 and key track 2; VCO 1's width is 0.25.
constexpr Preset highpassWhistle { "Highpass Whistle",
    2, 0, 0, 0, 0.25f,  2, 0, 0, 0, 0.5f,  false, 0.7f, 0,
    0.62f, 0.8f, 1, false, 0.1f, 0, 2,  0.05f, 0.5f, 0.85f, 0.005f, 0.4f, 0.3f,  4, 0, 0, 0.26f,
    2, 1, 0, 3, 0, 0,  5.5f, 0.2f,  0.375f, 0.35f, 0.2f,  0.5f, 0.5f, 0.2f };
// Band pass with VCF modulation 0.55; VCO 1's width is 0.35.
constexpr Preset wahPulse { "Wah Pulse",
    2, 0, 0, 0, 0.35f,  2, 0, 0, 0, 0.5f,  false, 0.9f, -0.4f,
    0.4f, 0.65f, 0, true, 0.55f, 0, 1,  0.003f, 0.5f, 0.8f, 0.06f, 0.35f, 0.15f,  4, 0, 0, 0.35f,
    2, 1, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.12f };
// Resonance 0.8, with VCO 1 at range 1 under VCO 2's range 2, and ENV 2's sustain at 0.
constexpr Preset squelch { "Squelch",
    1, 0, 0, 0, 0.5f,  2, 0, 0, 0, 0.5f,  false, -1, 0,
    0.28f, 0.8f, 0, false, 0.6f, 0, 2,  0.002f, 0.3f, 0.6f, 0.002f, 0.2f, 0,  4, 0, 0, 0.2f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.05f };
// Mode 0.5 and VCF source 1, with modulation 0.5 at LFO rate 0.25.
constexpr Preset notchSweep { "Notch Sweep",
    2, 0, 0, 0, 0.5f,  2, 0.1f, 0, 0, 0.5f,  false, -0.9f, -0.8f,
    0.5f, 0.6f, 0.5f, false, 0.5f, 1, 1,  0.02f, 0.8f, 0.85f, 0.005f, 0.4f, 0.3f,  0.25f, 0, 0, 0.2f,
    2, 1, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.2f };
// Mode 1, with VCO 2's width 0.1 and its mixer level at 1.
constexpr Preset highpassSizzle { "Highpass Sizzle",
    2, 0, 0, 0, 0.5f,  2, 0.2f, 0, 0, 0.1f,  false, -1, 1,
    0.62f, 0.5f, 1, false, 0.2f, 0, 1,  0.003f, 0.4f, 0.8f, 0.003f, 0.3f, 0.3f,  4, 0, 0, 0.28f,
    2, 1, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0.15f,  0.5f, 0.5f, 0.15f };
// Band pass, resonance 0.7 and VCF source 1 at LFO rate 1.2.
constexpr Preset vowelMorph { "Vowel Morph",
    2, 0, 0, 0, 0.5f,  2, 0.08f, 0, 0, 0.5f,  false, -1, 0.6f,
    0.55f, 0.7f, 0, true, 0.3f, 1, 1,  0.05f, 0.8f, 0.85f, 0.005f, 0.4f, 0.3f,  1.2f, 0, 0, 0.38f,
    2, 1, 0, 3, 0, 0,  5.5f, 0.1f,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.18f };
// Resonance 0.85, shared only with Whistler as the table's highest, plus glide 0.06 and key track
// 2.
constexpr Preset acidLine { "Acid Line",
    1, 0, 0, 0, 0.5f,  2, 0, 0, 0, 0.5f,  false, -1, 0,
    0.25f, 0.85f, 0, false, 0.55f, 0, 2,  0.001f, 0.3f, 0.7f, 0.001f, 0.18f, 0,  4, 0, 0.06f, 0.2f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.3f, 0.12f,  0.5f, 0.5f, 0.05f };
// Band pass, VCO 1 width 0.2, VCO 2 at range 3, and volume 0.6.
constexpr Preset funkClav { "Funk Clav",
    2, 0, 0, 0, 0.2f,  3, 0, 0, 0, 0.5f,  false, 0.9f, 0.5f,
    0.5f, 0.5f, 0, true, 0.45f, 0, 1,  0.001f, 0.25f, 0.15f, 0.001f, 0.15f, 0,  4, 0, 0, 0.6f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.05f };
// Band pass with resonance 0.75 and VCF modulation 0.6; ENV 2's attack is 0.12.
constexpr Preset talkingWah { "Talking Wah",
    2, 0, 0, 0, 0.5f,  2, 0.12f, 0, 0, 0.5f,  false, -0.9f, -0.6f,
    0.38f, 0.75f, 0, true, 0.6f, 0, 1,  0.01f, 0.6f, 0.8f, 0.12f, 0.5f, 0.2f,  4, 0, 0.03f, 0.38f,
    2, 1, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.12f };

// Woodwinds and other solo instruments: narrow pulses for reeds, soft low-
// passed tones for flutes, gentle attacks and delayed-feeling vibrato; Legato
// so that phrases slur like breath.
constexpr Preset softFlute { "Soft Flute",
    2, 0, 0, 0, 0.5f,  2, 0, 0, 0, 0.5f,  false, 0.5f, -0.15f,
    0.48f, 0.15f, 0, false, 0.15f, 0, 1,  0.08f, 0.5f, 0.85f, 0.1f, 0.5f, 0.5f,  4, 0, 0, 0.3f,
    2, 1, 0, 3, 0, 0,  5, 0.15f,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.2f };
// VCO 1's width of 0.12 is the narrowest in the table, with band pass on and key track 2.
constexpr Preset oboe { "Oboe",
    2, 0, 0, 0, 0.12f,  2, 0, 0, 0, 0.5f,  false, 0.9f, 0,
    0.62f, 0.45f, 0, true, 0.15f, 0, 2,  0.04f, 0.4f, 0.85f, 0.05f, 0.4f, 0.6f,  4, 0, 0, 0.38f,
    2, 1, 0, 3, 0, 0,  5, 0.12f,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.15f };
// VCO 2 sits at range 1 under VCO 1's 2, with mixer levels 0.85 and 0.2 and vibrato at 4.8, depth
// 0.08.
constexpr Preset clarinet { "Clarinet",
    2, 0, 0, 0, 0.5f,  1, 0, 0, 0, 0.5f,  false, 0.85f, 0.2f,
    0.5f, 0.2f, 0, false, 0.2f, 0, 1,  0.04f, 0.5f, 0.85f, 0.05f, 0.5f, 0.5f,  4, 0, 0, 0.22f,
    2, 1, 0, 3, 0, 0,  4.8f, 0.08f,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.15f };
// Both VCOs at range 1, VCO 2's width 0.3, glide 0.05 and vibrato depth 0.2.
constexpr Preset celloSolo { "Cello Solo",
    1, 0, 0, 0, 0.5f,  1, 0.06f, 0, 0, 0.3f,  false, -0.9f, 0.5f,
    0.42f, 0.25f, 0, false, 0.25f, 0, 1,  0.12f, 0.8f, 0.85f, 0.15f, 0.8f, 0.5f,  4, 0, 0.05f, 0.22f,
    2, 1, 0, 3, 0, 0,  5.5f, 0.2f,  0.375f, 0.35f, 0,  0.6f, 0.5f, 0.2f };
// Transpose is 3, where most programs use 2, and resonance is 0.85.
constexpr Preset whistler { "Whistler",
    2, 0, 0, 0, 0.5f,  2, 0, 0, 0, 0.5f,  false, 0.3f, 0,
    0.5f, 0.85f, 0, false, 0.1f, 0, 2,  0.04f, 0.5f, 0.85f, 0.005f, 0.4f, 0.3f,  4, 0, 0.08f, 0.26f,
    3, 1, 0, 3, 0, 0,  6, 0.25f,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.2f };
// Glide 0.35 and vibrato depth 0.45 are both the largest in the table; transpose is 3.
constexpr Preset theremin { "Theremin",
    2, 0, 0, 0, 0.5f,  2, 0, 0, 0, 0.5f,  false, -0.7f, 0,
    0.38f, 0.1f, 0, false, 0.05f, 0, 2,  0.12f, 0.6f, 0.9f, 0.1f, 0.5f, 0.5f,  4, 0, 0.35f, 0.4f,
    3, 1, 0, 3, 0, 0,  6, 0.45f,  0.375f, 0.35f, 0.15f,  0.7f, 0.5f, 0.3f };

// Percussion and effects: pitch envelopes (negative modulation from the
// envelopes) make drums and zaps, fast decays with no sustain; the sirens and
// the computer use the LFO or the arpeggiator's random order on the pitch.
constexpr Preset tomDrop { "Tom Drop",
    1, 0, -0.3f, 0, 0.5f,  1, 0.1f, -0.3f, 0, 0.5f,  false, 0.6f, -0.5f,
    0.4f, 0.3f, 0, false, 0.4f, 0, 1,  0.001f, 0.45f, 0, 0.001f, 0.45f, 0,  4, 0, 0, 0.4f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.15f };
// VCO mods of -0.9 on both oscillators are the deepest negative values in the table.
constexpr Preset zap { "Zap",
    2, 0, -0.9f, 0, 0.5f,  2, 0.2f, -0.9f, 0, 0.5f,  false, -0.9f, -0.6f,
    0.7f, 0.4f, 0, false, 0.3f, 0, 2,  0.001f, 0.2f, 0, 0.001f, 0.15f, 0,  4, 0, 0, 0.34f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.2f, 0.35f, 0.2f,  0.5f, 0.5f, 0.1f };
// Both VCOs take mod -0.2 from source 1, at LFO rate 0.7.
constexpr Preset spaceSiren { "Space Siren",
    2, 0, -0.2f, 1, 0.5f,  2, 0.15f, -0.2f, 1, 0.5f,  false, -0.8f, 0.6f,
    0.6f, 0.3f, 0, false, 0.1f, 0, 1,  0.05f, 0.8f, 0.85f, 0.005f, 0.4f, 0.3f,  0.7f, 0, 0, 0.16f,
    2, 1, 0, 3, 0, 0,  5.5f, 0,  0.45f, 0.5f, 0.25f,  0.8f, 0.5f, 0.3f };
// VCF modulation of -0.2 is the only negative one in the table, and LFO rate 7 is the fastest.
constexpr Preset ufoLanding { "UFO Landing",
    2, 0, -0.15f, 1, 0.5f,  2, 7, -0.5f, 0, 0.5f,  false, -0.8f, 0.6f,
    0.6f, 0.45f, 0, false, -0.2f, 0, 1,  0.3f, 3, 0.6f, 0.01f, 2.5f, 0,  7, 0, 0, 0.16f,
    2, 1, 0, 3, 0, 0,  5.5f, 0,  0.3f, 0.5f, 0.25f,  0.85f, 0.5f, 0.35f };
// Key track is 0 here alone; both VCOs are at range 0 with mod -0.35, and volume 0.62 is the
// table's highest.
constexpr Preset kickThump { "Kick Thump",
    0, 0, -0.35f, 0, 0.5f,  0, 0, -0.35f, 0, 0.5f,  false, 0.7f, -0.3f,
    0.32f, 0.2f, 0, false, 0.5f, 0, 0,  0.001f, 0.3f, 0, 0.001f, 0.2f, 0,  4, 0, 0, 0.62f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0 };
// VCO 2 at range 2 and freq 0.3, with mods of -0.25 and -0.2.
constexpr Preset snappyTom { "Snappy Tom",
    1, 0, -0.25f, 0, 0.5f,  2, 0.3f, -0.2f, 0, 0.5f,  false, 0.7f, -0.4f,
    0.48f, 0.35f, 0, false, 0.45f, 0, 1,  0.001f, 0.25f, 0, 0.001f, 0.15f, 0,  4, 0, 0, 0.4f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.12f };
// VCO 2 at range 3 and freq 6, with band pass on and decays of 2 and 1 with sustain 0.
constexpr Preset metalBell { "Metal Bell",
    2, 0, 0, 0, 0.5f,  3, 6, 0, 0, 0.3f,  false, -0.7f, 0.8f,
    0.72f, 0.6f, 0, true, 0.2f, 0, 2,  0.001f, 2, 0, 0.001f, 1, 0,  4, 0, 0, 0.4f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0.15f,  0.75f, 0.5f, 0.3f };

// Arpeggiator programs: short envelopes so each step is its own note, the
// pattern's rate and range to suit the sound (basses low and tight, bubbles
// and computers fast and random, pads latched with Hold), with echoes.
constexpr Preset sequencerBass { "Sequencer Bass",
    1, 0, 0, 0, 0.5f,  1, 0.08f, 0, 0, 0.5f,  false, -1, -0.7f,
    0.3f, 0.45f, 0, false, 0.45f, 0, 1,  0.001f, 0.2f, 0.4f, 0.001f, 0.15f, 0.05f,  4, 0, 0, 0.26f,
    2, 0, 1, 3, 1, 0,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.05f };
// Same arpeggiator settings as Sequencer Bass (state 1, rate 3, octaves 1, order 0) over a synced
// VCO 2 at freq 5.
constexpr Preset arpSyncRun { "Arp Sync Run",
    2, 0, 0, 0, 0.5f,  2, 5, -0.3f, 0, 0.5f,  true, 0, -1,
    0.62f, 0.35f, 0, false, 0.25f, 0, 1,  0.001f, 0.2f, 0.5f, 0.001f, 0.18f, 0.1f,  4, 0, 0, 0.24f,
    2, 0, 1, 3, 1, 0,  5.5f, 0,  0.375f, 0.35f, 0.2f,  0.5f, 0.5f, 0.12f };
// Transpose 1, the only program below 2, with arpeggiator rate 1, octaves 0 and order 2.
constexpr Preset arpBassPulse { "Arp Bass Pulse",
    1, 0, 0, 0, 0.3f,  1, 0, 0, 0, 0.5f,  false, 0.9f, -0.4f,
    0.32f, 0.35f, 0, false, 0.4f, 0, 1,  0.001f, 0.25f, 0.4f, 0.001f, 0.2f, 0.05f,  4, 0, 0, 0.26f,
    1, 0, 1, 1, 0, 2,  5.5f, 0,  0.375f, 0.35f, 0,  0.5f, 0.5f, 0.05f };
// Arpeggiator state 2, as in Glass Arp and Corvane Arp, with voice mode 1 and order 3.
constexpr Preset holdArpPad { "Hold Arp Pad",
    2, 0, 0.3f, 1, 0.5f,  2, 0.1f, 0.3f, 1, 0.5f,  false, 0.8f, 0.8f,
    0.5f, 0.4f, 0.5f, false, 0.2f, 0, 1,  0.02f, 0.6f, 0.5f, 0.02f, 0.5f, 0.4f,  0.5f, 0, 0, 0.15f,
    2, 1, 2, 2, 1, 3,  5.5f, 0,  0.5f, 0.5f, 0.3f,  0.85f, 0.4f, 0.4f };
// Arpeggiator rate 5 and order 3, matching Sci-Fi Computer, the order the arpeggiator comment
// calls random.
constexpr Preset arpBubbles { "Arp Bubbles",
    2, 0, 0, 0, 0.3f,  2, 0, 0, 0, 0.5f,  false, 0.8f, 0,
    0.6f, 0.6f, 0, true, 0.3f, 0, 1,  0.001f, 0.12f, 0.2f, 0.001f, 0.1f, 0,  4, 0, 0, 0.55f,
    2, 0, 1, 5, 2, 3,  5.5f, 0,  0.3f, 0.4f, 0.25f,  0.5f, 0.5f, 0.2f };
// Order 1 is used by no other program.
constexpr Preset arpDownPluck { "Arp Down Pluck",
    2, 0, 0, 0, 0.5f,  2, 0.1f, 0, 0, 0.5f,  false, -0.9f, 0.5f,
    0.45f, 0.4f, 0, false, 0.45f, 0, 1,  0.001f, 0.3f, 0, 0.001f, 0.2f, 0,  4, 0, 0, 0.24f,
    2, 0, 1, 3, 1, 1,  5.5f, 0,  0.375f, 0.4f, 0.22f,  0.5f, 0.5f, 0.15f };
// Arpeggiator state 1, rate 3, octaves 0, with a delay of feedback 0.45 and mix 0.25.
constexpr Preset berlinSequence { "Berlin Sequence",
    1, 0, 0, 0, 0.5f,  1, 0.12f, 0, 0, 0.5f,  false, -1, -0.8f,
    0.3f, 0.55f, 0, false, 0.4f, 0, 1,  0.001f, 0.18f, 0.3f, 0.001f, 0.14f, 0,  4, 0, 0, 0.24f,
    2, 0, 1, 3, 0, 0,  5.5f, 0,  0.375f, 0.45f, 0.25f,  0.7f, 0.5f, 0.2f };
// Octaves 3 is the widest arpeggiator range in the table.
constexpr Preset sciFiComputer { "Sci-Fi Computer",
    2, 0, 0, 0, 0.5f,  3, 0, 0, 0, 0.5f,  false, 0.8f, 0.4f,
    0.65f, 0.3f, 0, false, 0.1f, 0, 1,  0.001f, 0.08f, 0.6f, 0.001f, 0.08f, 0.3f,  4, 0, 0, 0.18f,
    2, 0, 1, 5, 3, 3,  5.5f, 0,  0.2f, 0.3f, 0.15f,  0.5f, 0.5f, 0.15f };
// State 2, rate 1, octaves 2, order 2, with reverb size 0.8 and tone 0.6.
constexpr Preset glassArp { "Glass Arp",
    2, 0, 0, 0, 0.25f,  3, 0.05f, 0, 0, 0.5f,  false, 0.6f, -0.4f,
    0.62f, 0.35f, 0, false, 0.25f, 0, 1,  0.001f, 0.5f, 0.1f, 0.001f, 0.35f, 0,  4, 0, 0, 0.28f,
    2, 0, 2, 1, 2, 2,  5.5f, 0,  0.5f, 0.45f, 0.3f,  0.8f, 0.6f, 0.35f };
// Sync with VCO 2 at freq 7 and mod -0.15, under arpeggiator state 2 and order 2.
constexpr Preset corvaneArp { "Corvane Arp",
    2, 0, 0, 0, 0.5f,  2, 7, -0.15f, 0, 0.4f,  true, -0.7f, -1,
    0.5f, 0.55f, 0, false, 0.45f, 0, 1,  0.001f, 0.35f, 0.3f, 0.001f, 0.25f, 0.1f,  5, 0, 0, 0.19f,
    2, 0, 2, 3, 1, 2,  5.5f, 0,  0.375f, 0.45f, 0.25f,  0.65f, 0.5f, 0.2f };

// Plucks: instant attack, no sustain, a filter envelope that closes with the
// note; echoes carry them.
constexpr Preset resonantPluck { "Resonant Pluck",
    2, 0, 0, 0, 0.5f,  2, 0.08f, 0, 0, 0.5f,  false, -1, -0.6f,
    0.35f, 0.65f, 0, false, 0.5f, 0, 2,  0.001f, 0.6f, 0, 0.001f, 0.3f, 0,  4, 0, 0, 0.26f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.35f, 0.15f,  0.5f, 0.5f, 0.12f };
// Delay feedback 0.55 and mix 0.35 are both the highest in the table.
constexpr Preset echoPluck { "Echo Pluck",
    2, 0, 0, 0, 0.3f,  2, 0.1f, 0, 0, 0.5f,  false, 0.8f, -0.5f,
    0.45f, 0.35f, 0, false, 0.45f, 0, 1,  0.001f, 0.4f, 0, 0.001f, 0.25f, 0,  4, 0, 0, 0.26f,
    2, 0, 0, 3, 0, 0,  5.5f, 0,  0.375f, 0.55f, 0.35f,  0.5f, 0.5f, 0.2f };
}

// Array order, not definition order, fixes each program's position: 0 is Fat Brass, 1 Sync Scream,
// 2 Notch Pad. Reordering this list renumbers the programs, and it needs exactly 80 names to fill
// the array.
const std::array<Preset, 80> kPresets {
    fatBrass,
    syncScream,
    notchPad,
    roundBass,
    pluckBass,
    pwmStrings,
    bandpassVoice,
    highpassWhistle,
    subDrone,
    funkyLead,
    sequencerBass,
    wahPulse,
    classicLead,
    fifthsBrass,
    squelch,
    notchSweep,
    thinReed,
    laserSync,
    softFlute,
    hollowSquare,
    detunedSawLead,
    octaveBass,
    rubberBass,
    slowFilterSwell,
    cosmicDrone,
    bellSync,
    harshLead,
    bassBrass,
    pulseOrgan,
    glideLead,
    notchedBass,
    resonantPluck,
    highpassSizzle,
    vowelMorph,
    tomDrop,
    zap,
    mellowBass,
    wideBrassFifths,
    spaceSiren,
    corvaneLead,
    arpSyncRun,
    arpBassPulse,
    holdArpPad,
    arpBubbles,
    arpDownPluck,
    berlinSequence,
    acidLine,
    resSweepLead,
    squareBass,
    fatSawBass,
    sawBrassStab,
    trumpet,
    oboe,
    clarinet,
    celloSolo,
    whistler,
    electricLead,
    rippleLead,
    theremin,
    hollowWind,
    sciFiComputer,
    ufoLanding,
    dropBass,
    kickThump,
    snappyTom,
    metalBell,
    ringPluck,
    syncSweepPad,
    notchPhaserPad,
    highpassStrings,
    bandLead,
    organFifths,
    glassArp,
    echoPluck,
    dubBass,
    funkClav,
    talkingWah,
    detuneDrone,
    cathedralLead,
    corvaneArp,
};
