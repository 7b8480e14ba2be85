/**
 * Reads the frame structure of an MP3 file (MPEG-1, -2 and -2.5, layer III), enough to
 * tell whether a decoder can walk it from start to end and how long it plays.
 */

/** What the frames of an MP3 file tell about it. */
export interface Mp3Bild {
  /** Frames that carry sound (an encoder's leading info frame is not counted). */
  rahmen: number;
  abtastrate: number;
  /** Playing time in seconds. */
  dauer: number;
  mono: boolean;
  /** Highest bit rate of any frame, in kbit/s. */
  hoechsteBitrate: number;
}

const BITRATEN_1 = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320];
const BITRATEN_2 = [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160];
const ABTASTRATEN: Record<number, number[]> = { 3: [44100, 48000, 32000], 2: [22050, 24000, 16000], 0: [11025, 12000, 8000] };

/** Length of an ID3v2 tag at the start of the data, or 0. */
function id3Laenge(daten: Uint8Array): number {
  if (daten.length < 10 || daten[0] !== 0x49 || daten[1] !== 0x44 || daten[2] !== 0x33) return 0;
  const groesse = ((daten[6]! & 0x7f) << 21) | ((daten[7]! & 0x7f) << 14) | ((daten[8]! & 0x7f) << 7) | (daten[9]! & 0x7f);
  return 10 + groesse + ((daten[5]! & 0x10) !== 0 ? 10 : 0);
}

/**
 * Walks every frame of the file. Fails with a message when a frame header is broken,
 * a frame runs past the end, or something other than frames (and an optional ID3
 * tag at either end) is found.
 */
export function mp3Lesen(daten: Uint8Array): Mp3Bild {
  let pos = id3Laenge(daten);
  let ende = daten.length;
  if (ende - pos >= 128 && daten[ende - 128] === 0x54 && daten[ende - 127] === 0x41 && daten[ende - 126] === 0x47) ende -= 128;
  let rahmen = 0;
  let abtastrate = 0;
  let proRahmen = 0;
  let mono = true;
  let hoechste = 0;
  let erster = true;
  while (pos < ende) {
    if (ende - pos < 4) throw new Error(`Rest ohne Rahmen bei Byte ${pos}`);
    const b1 = daten[pos + 1]!;
    const b2 = daten[pos + 2]!;
    const b3 = daten[pos + 3]!;
    if (daten[pos] !== 0xff || (b1 & 0xe0) !== 0xe0) throw new Error(`Kein Rahmenkopf bei Byte ${pos}`);
    const version = (b1 >> 3) & 3;
    const schicht = (b1 >> 1) & 3;
    const bitIndex = b2 >> 4;
    const rateIndex = (b2 >> 2) & 3;
    if (version === 1 || schicht !== 1 || bitIndex === 0 || bitIndex === 15 || rateIndex === 3) {
      throw new Error(`Ungültiger Rahmenkopf bei Byte ${pos}`);
    }
    const rate = ABTASTRATEN[version]![rateIndex]!;
    const mpeg1 = version === 3;
    const bitrate = (mpeg1 ? BITRATEN_1 : BITRATEN_2)[bitIndex]!;
    const laenge = Math.floor(((mpeg1 ? 144 : 72) * bitrate * 1000) / rate) + ((b2 >> 1) & 1);
    if (pos + laenge > ende) throw new Error(`Rahmen bei Byte ${pos} reicht über das Ende`);
    if (abtastrate !== 0 && rate !== abtastrate) throw new Error(`Abtastrate wechselt bei Byte ${pos}`);
    abtastrate = rate;
    proRahmen = mpeg1 ? 1152 : 576;
    mono &&= b3 >> 6 === 3;
    // An encoder's info frame ("Xing" or "Info") sits first and carries no sound.
    const info = erster && (enthaelt(daten, pos, pos + laenge, "Xing") || enthaelt(daten, pos, pos + laenge, "Info"));
    if (!info) {
      rahmen++;
      hoechste = Math.max(hoechste, bitrate);
    }
    erster = false;
    pos += laenge;
  }
  if (rahmen === 0) throw new Error("Keine Rahmen");
  return { rahmen, abtastrate, dauer: (rahmen * proRahmen) / abtastrate, mono, hoechsteBitrate: hoechste };
}

/** Whether the text stands within the first 64 bytes of the range. */
function enthaelt(daten: Uint8Array, von: number, bis: number, text: string): boolean {
  const muster = [...text].map((z) => z.charCodeAt(0));
  for (let i = von; i + muster.length <= Math.min(bis, von + 64); i++) {
    if (muster.every((c, j) => daten[i + j] === c)) return true;
  }
  return false;
}
