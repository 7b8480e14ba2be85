// The relay of the host bridge, injected by the host into the top frame only and run in
// the host's isolated script world, the only world that can reach the host's message
// handler. It greets the host once to get this page's nonce, then passes each request of
// the page's bridge on with that nonce and sends the answer back as an event.
{
  interface Kanal {
    postMessage(text: string): Promise<unknown>;
  }
  interface Anfrage {
    id: number;
    befehl: string;
    daten?: unknown;
  }

  const kanal = (
    globalThis as { webkit?: { messageHandlers?: Record<string, Kanal | undefined> } }
  ).webkit?.messageHandlers?.["klackerlo"];

  const antworten = (text: string): void => {
    window.dispatchEvent(new CustomEvent("klackerlo-antwort", { detail: text }));
  };

  const fehlerText = (fehler: unknown): string =>
    fehler instanceof Error ? fehler.message : String(fehler);

  // The host answers every command with JSON text.
  const senden = async (nachricht: object): Promise<string> => {
    if (kanal === undefined) throw new Error("Der Host bietet keinen Kanal an");
    const antwort = await kanal.postMessage(JSON.stringify(nachricht));
    if (typeof antwort !== "string") throw new Error("Der Host antwortet unverständlich");
    return antwort;
  };

  const nonce: Promise<string> = senden({ befehl: "hallo" }).then((text) => String(JSON.parse(text)));
  // An unanswered greeting must not show up as an unhandled rejection; each request
  // reports it on its own.
  nonce.catch(() => undefined);

  const istAnfrage = (wert: unknown): wert is Anfrage =>
    typeof wert === "object" &&
    wert !== null &&
    typeof (wert as Anfrage).id === "number" &&
    typeof (wert as Anfrage).befehl === "string";

  window.addEventListener("klackerlo-anfrage", (ereignis) => {
    const detail: unknown = (ereignis as CustomEvent<unknown>).detail;
    if (typeof detail !== "string") return;
    let anfrage: unknown;
    try {
      anfrage = JSON.parse(detail);
    } catch {
      return;
    }
    if (!istAnfrage(anfrage)) return;
    const { id, befehl, daten } = anfrage;
    nonce
      .then((n) => senden({ nonce: n, befehl, daten }))
      .then(
        (json) => antworten(`{"id":${id},"ok":true,"wert":${json}}`),
        (fehler: unknown) => antworten(JSON.stringify({ id, ok: false, fehler: fehlerText(fehler) })),
      );
  });
}
