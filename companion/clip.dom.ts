// The voice's clips on the page. The web view's media stack does not load media from the
// program's own URI scheme, so a clip fetches its recording and hands the audio element an
// object URL of the bytes instead; fetching from the scheme works like any same-origin request.

import type { Klang } from "./stimme.js";

/** Makes a clip that plays a recording of the program's assets through a page audio element. */
export function seitenKlang(pfad: string): Klang {
  return new SeitenKlang(pfad);
}

class SeitenKlang implements Klang {
  private readonly audio: HTMLAudioElement = document.createElement("audio");
  private readonly abbruch = new AbortController();
  private readonly fehler: (() => void)[] = [];
  private readonly ende: (() => void)[] = [];
  private readonly geladen: Promise<boolean>;
  private url: string | null = null;
  // Set once the clip has been paused for good; its element then reports neither end nor error,
  // since the released object URL could itself make the element fail.
  private vorbei = false;
  // Set once the clip has reported its end or its error; a clip reports one of them at most once.
  private gemeldet = false;

  constructor(pfad: string) {
    this.audio.preload = "auto";
    this.audio.addEventListener("error", () => {
      if (!this.vorbei) this.melden(this.fehler);
    });
    this.audio.addEventListener("ended", () => {
      if (!this.vorbei) this.melden(this.ende);
    });
    this.geladen = this.laden(pfad);
  }

  get lautstaerke(): number {
    return this.audio.volume;
  }

  // The audio element throws on a volume outside 0 to 1; the voice must not fail over that.
  set lautstaerke(wert: number) {
    if (Number.isFinite(wert)) this.audio.volume = Math.min(1, Math.max(0, wert));
  }

  async abspielen(): Promise<void> {
    if (!(await this.geladen) || this.vorbei || this.gemeldet) throw new Error("Aufnahme nicht spielbar");
    await this.audio.play();
  }

  anhalten(): void {
    // A clip cut off while its recording is still on the way is not a missing recording:
    // the aborted fetch must not be reported as an error.
    this.vorbei = true;
    this.abbruch.abort();
    this.audio.pause();
    this.freigeben();
  }

  beiFehler(rueckruf: () => void): void {
    this.fehler.push(rueckruf);
  }

  beiEnde(rueckruf: () => void): void {
    this.ende.push(rueckruf);
  }

  private async laden(pfad: string): Promise<boolean> {
    try {
      const antwort = await fetch(pfad, { signal: this.abbruch.signal });
      // An answer without the recording means it is missing, even when the clip has been cut
      // off while the answer was on its way.
      if (!antwort.ok) {
        this.melden(this.fehler);
        return false;
      }
      // The scheme's content type may not reach the response, so the type is set here.
      const daten = new Blob([await antwort.arrayBuffer()], { type: "audio/mpeg" });
      if (this.vorbei) return false;
      this.url = URL.createObjectURL(daten);
      this.audio.src = this.url;
      return true;
    } catch {
      // A request broken off because the clip was cut off says nothing about the recording.
      if (!this.abbruch.signal.aborted) this.melden(this.fehler);
      return false;
    }
  }

  private melden(rueckrufe: readonly (() => void)[]): void {
    if (this.gemeldet) return;
    this.gemeldet = true;
    this.freigeben();
    for (const rueckruf of rueckrufe) rueckruf();
  }

  private freigeben(): void {
    if (this.url === null) return;
    URL.revokeObjectURL(this.url);
    this.url = null;
  }
}
