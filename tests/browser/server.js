import { createReadStream } from "node:fs";
import { stat } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize, resolve, sep } from "node:path";
const ARTEN = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webp": "image/webp",
    ".png": "image/png",
    ".jpg": "image/jpeg",
    ".svg": "image/svg+xml",
    ".woff2": "font/woff2",
    ".mp3": "audio/mpeg",
    ".txt": "text/plain; charset=utf-8",
};
export const LEERE_SEITE = "/__leer";
export async function dienstStarten(verzeichnis) {
    const wurzel = resolve(verzeichnis);
    const server = createServer((anfrage, antwort) => {
        void (async () => {
            const pfad = decodeURIComponent(new URL(anfrage.url ?? "/", "http://x").pathname);
            if (pfad === LEERE_SEITE) {
                antwort.writeHead(200, { "Content-Type": "text/html; charset=utf-8" }).end("<!doctype html><title>leer</title>");
                return;
            }
            const datei = normalize(join(wurzel, pfad === "/" ? "index.html" : pfad));
            if (datei !== wurzel && !datei.startsWith(wurzel + sep)) {
                antwort.writeHead(403).end();
                return;
            }
            try {
                if (!(await stat(datei)).isFile())
                    throw new Error("kein File");
            }
            catch {
                antwort.writeHead(404).end();
                return;
            }
            antwort.writeHead(200, { "Content-Type": ARTEN[extname(datei)] ?? "application/octet-stream", "Cache-Control": "no-store" });
            createReadStream(datei).pipe(antwort);
        })();
    });
    await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
    const { port } = server.address();
    return {
        adresse: `http://127.0.0.1:${port}`,
        beenden: () => new Promise((fertig) => {
            server.closeAllConnections();
            server.close(() => fertig());
        }),
    };
}
