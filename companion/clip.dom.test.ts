import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { seitenKlang } from "./clip.dom.js";
import { Stimme } from "./stimme.dom.js";

/** Just enough of an audio element: volume, source, play and pause, loading, and its events. */
class FakeAudio extends EventTarget {
  volume = 1;
  src = "";
  preload = "";
  play = vi.fn(() => Promise.resolve());
  pause = vi.fn();
  load = vi.fn();
  hasAttribute(name: string): boolean {
    return name === "src" && this.src !== "";
  }
  removeAttribute(name: string): void {
    if (name === "src") this.src = "";
  }
}

let audios: FakeAudio[];
let offeneUrls: Set<string>;
let fetchAntwort: (pfad: string) => Promise<Response>;

/** Lets pending promise callbacks run. */
const warten = () => new Promise<void>((fertig) => setTimeout(fertig, 0));

beforeEach(() => {
  audios = [];
  offeneUrls = new Set();
  let zaehler = 0;
  fetchAntwort = () => Promise.resolve(new Response(new Uint8Array([1, 2, 3]), { status: 200 }));
  vi.stubGlobal("document", {
    createElement: (tag: string) => {
      expect(tag).toBe("audio");
      const audio = new FakeAudio();
      audios.push(audio);
      return audio;
    },
  });
  // Like the page's fetch, a request whose signal is aborted fails at once with an AbortError,
  // whatever answer was on its way.
  vi.stubGlobal("fetch", (pfad: string, init?: RequestInit) => {
    const signal = init?.signal;
    const abgebrochen = () => new DOMException("The operation was aborted.", "AbortError");
    if (signal?.aborted === true) return Promise.reject(abgebrochen());
    return new Promise<Response>((ok, nein) => {
      signal?.addEventListener("abort", () => nein(abgebrochen()));
      fetchAntwort(pfad).then(ok, nein);
    });
  });
  vi.spyOn(URL, "createObjectURL").mockImplementation((blob) => {
    expect((blob as Blob).type).toBe("audio/mpeg");
    const url = "blob:klang-" + ++zaehler;
    offeneUrls.add(url);
    return url;
  });
  vi.spyOn(URL, "revokeObjectURL").mockImplementation((url) => void offeneUrls.delete(url));
});

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

function audio(i = 0): FakeAudio {
  const a = audios[i];
  if (a === undefined) throw new Error("no audio element " + i);
  return a;
}

describe("seitenKlang", () => {
  it("plays the fetched recording from an object URL and releases it at the end", async () => {
    const gefragt: string[] = [];
    fetchAntwort = (pfad) => {
      gefragt.push(pfad);
      return Promise.resolve(new Response(new Uint8Array([1]), { status: 200 }));
    };
    const klang = seitenKlang("/stimme/lauf-rund-1.mp3");
    const ende = vi.fn();
    klang.beiEnde(ende);
    klang.lautstaerke = 0.4;
    await klang.abspielen();
    expect(gefragt).toEqual(["/stimme/lauf-rund-1.mp3"]);
    expect(audio().src).toBe("blob:klang-1");
    expect(audio().volume).toBe(0.4);
    expect(audio().play).toHaveBeenCalledOnce();
    audio().dispatchEvent(new Event("ended"));
    expect(ende).toHaveBeenCalledOnce();
    expect(offeneUrls.size).toBe(0);
    // The element lets go of its media player: no source, loaded empty.
    expect(audio().src).toBe("");
    expect(audio().load).toHaveBeenCalledOnce();
  });

  it.each([
    ["a missing file", () => Promise.resolve(new Response("", { status: 404 }))],
    ["a failed request", () => Promise.reject(new TypeError("Load failed"))],
  ])("reports %s as the clip's error and refuses to play", async (_fall, antwort) => {
    fetchAntwort = antwort;
    const klang = seitenKlang("/stimme/fehlt.mp3");
    const fehler = vi.fn();
    klang.beiFehler(fehler);
    await expect(klang.abspielen()).rejects.toThrow();
    expect(fehler).toHaveBeenCalledOnce();
    expect(audio().play).not.toHaveBeenCalled();
    expect(URL.createObjectURL).not.toHaveBeenCalled();
  });

  it("reports a recording that does not decode once and releases its URL", async () => {
    const klang = seitenKlang("/stimme/kaputt.mp3");
    const fehler = vi.fn();
    klang.beiFehler(fehler);
    await klang.abspielen();
    audio().dispatchEvent(new Event("error"));
    audio().dispatchEvent(new Event("error"));
    expect(fehler).toHaveBeenCalledOnce();
    expect(offeneUrls.size).toBe(0);
  });

  it("cut off before its recording arrived, lets it arrive and decode quietly, then releases it", async () => {
    let liefern: (antwort: Response) => void = () => undefined;
    fetchAntwort = () => new Promise((ok) => (liefern = ok));
    const klang = seitenKlang("/stimme/a.mp3");
    const fehler = vi.fn();
    const ende = vi.fn();
    klang.beiFehler(fehler);
    klang.beiEnde(ende);
    const spielen = klang.abspielen();
    klang.anhalten();
    liefern(new Response(new Uint8Array([1]), { status: 200 }));
    await expect(spielen).rejects.toThrow();
    // The bytes go to the element to be decoded, but it never plays.
    expect(audio().src).toBe("blob:klang-1");
    expect(audio().play).not.toHaveBeenCalled();
    audio().dispatchEvent(new Event("loadeddata"));
    expect(offeneUrls.size).toBe(0);
    expect([audio().src, audio().load.mock.calls.length]).toEqual(["", 1]);
    audio().dispatchEvent(new Event("error"));
    audio().dispatchEvent(new Event("ended"));
    expect(fehler).not.toHaveBeenCalled();
    expect(ende).not.toHaveBeenCalled();
  });

  it.each([
    ["is missing", () => new Response("", { status: 404 }), false],
    ["cannot be fetched", (): Response => {
      throw new TypeError("Load failed");
    }, false],
    ["does not decode", () => new Response(new Uint8Array([1])), true],
  ])("cut off before its recording arrived, still reports one that %s", async (_fall, antwort, dekodieren) => {
    let liefern: () => void = () => undefined;
    fetchAntwort = () => new Promise<void>((weiter) => (liefern = weiter)).then(antwort);
    const klang = seitenKlang("/stimme/fehlt.mp3");
    const fehler = vi.fn();
    klang.beiFehler(fehler);
    klang.anhalten();
    liefern();
    await warten();
    if (dekodieren) audio().dispatchEvent(new Event("error"));
    expect(fehler).toHaveBeenCalledOnce();
    expect(audio().play).not.toHaveBeenCalled();
    expect(offeneUrls.size).toBe(0);
  });

  it("paused while playing, releases its recording and reports nothing more", async () => {
    const klang = seitenKlang("/stimme/b.mp3");
    const fehler = vi.fn();
    const ende = vi.fn();
    klang.beiFehler(fehler);
    klang.beiEnde(ende);
    await klang.abspielen();
    audio().dispatchEvent(new Event("loadeddata"));
    klang.anhalten();
    expect(audio().pause).toHaveBeenCalledOnce();
    expect(offeneUrls.size).toBe(0);
    // Releasing the URL may make the element fail; that is no missing recording.
    audio().dispatchEvent(new Event("error"));
    audio().dispatchEvent(new Event("ended"));
    expect(fehler).not.toHaveBeenCalled();
    expect(ende).not.toHaveBeenCalled();
  });

  it("keeps the volume within 0 to 1", () => {
    const klang = seitenKlang("/stimme/a.mp3");
    klang.lautstaerke = 1.5;
    expect(audio().volume).toBe(1);
    klang.lautstaerke = -0.1;
    expect(audio().volume).toBe(0);
    klang.lautstaerke = Number.NaN;
    expect(audio().volume).toBe(0);
  });
});

describe("the page's Stimme", () => {
  // Answers arrive a tick after the request, as on the page: a clip cut off in the same tick
  // gets its answer only after it was cut off.
  const spaeter = (antwort: () => Response) => () => warten().then(antwort);

  it("uses the page's clips by default and does not mark a line cut off while loading as missing", async () => {
    fetchAntwort = spaeter(() => new Response(new Uint8Array([1]), { status: 200 }));
    const stimme = new Stimme({ an: true, lautstaerke: 0.8 });
    expect(stimme.sagen("lauf-rund-1")).toBe(true);
    expect(stimme.sagen("lauf-rund-2")).toBe(true);
    await warten();
    await warten();
    audio(0).dispatchEvent(new Event("loadeddata"));
    expect(stimme.fehlend.size).toBe(0);
    expect(audio(0).play).not.toHaveBeenCalled();
    expect(audio(1).play).toHaveBeenCalledOnce();
    expect(stimme.sagen("lauf-rund-1")).toBe(true);
  });

  it.each([
    ["a missing", "fehlt", false],
    ["an undecodable", "kaputt", true],
  ])("marks %s recording even when the next line cut it off in the same tick", async (_fall, id, kaputt) => {
    let abrufe = 0;
    fetchAntwort = (pfad) => {
      if (pfad.endsWith(id + ".mp3")) abrufe++;
      const fehlt = pfad.endsWith("fehlt.mp3");
      return spaeter(() => (fehlt ? new Response("", { status: 404 }) : new Response(new Uint8Array([1]))))();
    };
    const stimme = new Stimme({ an: true, lautstaerke: 0.8 });
    stimme.sagen(id);
    stimme.sagen("lauf-rund-2");
    await warten();
    await warten();
    if (kaputt) audio(0).dispatchEvent(new Event("error"));
    expect(stimme.fehlend).toEqual(new Set([id]));
    expect(stimme.laeuft).not.toBeNull();
    expect(audio(0).play).not.toHaveBeenCalled();
    expect(audio(1).play).toHaveBeenCalledOnce();
    // Marked, so it is not fetched again later.
    expect(stimme.sagen(id)).toBe(false);
    expect(abrufe).toBe(1);
  });

  it("marks a line whose recording is missing and does not fetch it again", async () => {
    let abrufe = 0;
    fetchAntwort = () => {
      abrufe++;
      return Promise.resolve(new Response("", { status: 404 }));
    };
    const stimme = new Stimme({ an: true, lautstaerke: 0.8 });
    stimme.sagen("gruss-erst-1");
    await warten();
    expect(stimme.fehlend.has("gruss-erst-1")).toBe(true);
    expect(stimme.laeuft).toBeNull();
    expect(stimme.sagen("gruss-erst-1")).toBe(false);
    expect(abrufe).toBe(1);
  });
});
