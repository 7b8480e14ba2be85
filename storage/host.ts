// Whether the document runs inside the native host.

/** True when the host's script bridge is on the page, i.e. the document runs inside the host. */
export function imHost(): boolean {
  const bruecke = (globalThis as { klackerloHost?: unknown }).klackerloHost;
  return typeof bruecke === "object" && bruecke !== null;
}
