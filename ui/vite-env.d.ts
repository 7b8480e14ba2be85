// Types for what Vite adds to modules of the document, such as importing a style sheet.
/// <reference types="vite/client" />
