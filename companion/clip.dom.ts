// The voice's clips on the page. The web view's media stack does not load media from the
// program's own URI scheme, so a clip fetches its recording and hands the audio element an
// object URL of the bytes instead; fetching from the scheme works like any same-origin request.

import { NEULADEN_EREIGNIS } from "../storage/verlassen.dom.js";
import type { Klang } from "./stimme.js";

/** Makes a clip that plays a recording of the program's assets through a page audio element. */
export function seitenKlang(pfad: string): Klang {
  return new SeitenKlang(pfad);
}

class SeitenKlang implements Klang {
  private readonly audio: HTMLAudioElement = document.createElement("audio");
  private readonly fehler: (() => void)[] = [];
  private readonly ende: (() => void)[] = [];
  private readonly geladen: Promise<boolean>;
  private url: string | null = null;
  // Ends the recording's request when the page reloads; nothing else cuts it off.
  private readonly abbruch = new AbortController();
  // Set once the clip has been paused for good; it then never plays and reports no end.
  private vorbei = false;
  // Set once the element has decoded the start of the recording: from then on an error of a
  // paused clip says nothing about the recording, since releasing its URL can cause one.
  private dekodiert = false;
  // Set once the clip has reported its end or its error; a clip reports one of them at most once.
  private gemeldet = false;

  constructor(pfad: string) {
    this.audio.preload = "auto";
    this.audio.addEventListener("loadeddata", () => {
      this.dekodiert = true;
      if (this.vorbei) this.loslassen();
    });
    this.audio.addEventListener("error", () => {
      if (!this.vorbei || !this.dekodiert) this.melden(this.fehler);
    });
    this.audio.addEventListener("ended", () => {
      if (!this.vorbei) this.melden(this.ende);
    });
    // A web view reloading while a clip loads or plays can stall in the media player's
    // teardown; the clip lets go of its player first.
    document.defaultView?.addEventListener(NEULADEN_EREIGNIS, () => this.abbauen(), { once: true });
    this.geladen = this.laden(pfad);
  }

  private abbauen(): void {
    this.vorbei = true;
    this.gemeldet = true;
    this.abbruch.abort();
    this.audio.pause();
    this.loslassen();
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
    // A clip cut off while its recording is still on the way lets the request finish without
    // playing: only its answer tells whether the recording is missing or does not decode, and
    // the voice must not fetch a missing recording again.
    this.vorbei = true;
    this.audio.pause();
    if (this.dekodiert) this.loslassen();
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
      if (!antwort.ok) {
        this.melden(this.fehler);
        return false;
      }
      // The scheme's content type may not reach the response, so the type is set here.
      const daten = new Blob([await antwort.arrayBuffer()], { type: "audio/mpeg" });
      // A clip cut off meanwhile still hands its bytes to the element, which then decodes them
      // without playing and reports a recording that does not decode.
      this.url = URL.createObjectURL(daten);
      this.audio.src = this.url;
      return !this.vorbei;
    } catch {
      this.melden(this.fehler);
      return false;
    }
  }

  private melden(rueckrufe: readonly (() => void)[]): void {
    if (this.gemeldet) return;
    this.gemeldet = true;
    this.loslassen();
    for (const rueckruf of rueckrufe) rueckruf();
  }

  // A clip that has played, failed or been cut off lets go of its media player at once:
  // each player holds a pipeline of the web view's media stack (several MB), which would
  // otherwise live until the page's next garbage collection collects the element.
  private loslassen(): void {
    if (this.audio.hasAttribute("src")) {
      this.audio.removeAttribute("src");
      this.audio.load();
    }
    this.freigeben();
  }

  private freigeben(): void {
    if (this.url === null) return;
    URL.revokeObjectURL(this.url);
    this.url = null;
  }
}
