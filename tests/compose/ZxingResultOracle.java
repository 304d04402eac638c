// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads payloads as ZXing's result parsers do, for the payload parser's
// differential test. Input: a file of payloads, one a line, as hex of their
// UTF-8 bytes. Output: one line for each, the parsed result's type and then
// its fields as name=hex-of-UTF-8, tab separated; a null field is left out,
// an array gives one entry for each element.

import com.google.zxing.BarcodeFormat;
import com.google.zxing.Result;
import com.google.zxing.client.result.AddressBookParsedResult;
import com.google.zxing.client.result.GeoParsedResult;
import com.google.zxing.client.result.ParsedResult;
import com.google.zxing.client.result.ResultParser;
import com.google.zxing.client.result.SMSParsedResult;
import com.google.zxing.client.result.TelParsedResult;
import com.google.zxing.client.result.URIParsedResult;
import com.google.zxing.client.result.WifiParsedResult;

import java.io.BufferedWriter;
import java.io.IOException;
import java.io.OutputStreamWriter;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;

public final class ZxingResultOracle {
    private final StringBuilder line = new StringBuilder();

    private void field(String name, String value) {
        if (value == null) return;
        line.append('\t').append(name).append('=');
        for (byte b : value.getBytes(StandardCharsets.UTF_8)) {
            line.append(String.format("%02x", b & 0xff));
        }
    }

    private void fields(String name, String[] values) {
        if (values == null) return;
        for (String value : values) field(name, value == null ? "" : value);
    }

    private static String fromHex(String hex) {
        byte[] bytes = new byte[hex.length() / 2];
        for (int i = 0; i < bytes.length; ++i) {
            bytes[i] = (byte) Integer.parseInt(hex.substring(2 * i, 2 * i + 2), 16);
        }
        return new String(bytes, StandardCharsets.UTF_8);
    }

    private String describe(String payload) {
        line.setLength(0);
        ParsedResult parsed = ResultParser.parseResult(new Result(payload, null, null, BarcodeFormat.QR_CODE));
        line.append(parsed.getType().name());
        if (parsed instanceof WifiParsedResult) {
            WifiParsedResult wifi = (WifiParsedResult) parsed;
            field("ssid", wifi.getSsid());
            field("encryption", wifi.getNetworkEncryption());
            field("password", wifi.getPassword());
            field("hidden", Boolean.toString(wifi.isHidden()));
            field("identity", wifi.getIdentity());
            field("anonymousIdentity", wifi.getAnonymousIdentity());
            field("eap", wifi.getEapMethod());
            field("phase2", wifi.getPhase2Method());
        } else if (parsed instanceof URIParsedResult) {
            field("uri", ((URIParsedResult) parsed).getURI());
        } else if (parsed instanceof TelParsedResult) {
            field("number", ((TelParsedResult) parsed).getNumber());
        } else if (parsed instanceof SMSParsedResult) {
            SMSParsedResult sms = (SMSParsedResult) parsed;
            fields("number", sms.getNumbers());
            fields("via", sms.getVias());
            field("subject", sms.getSubject());
            field("body", sms.getBody());
        } else if (parsed instanceof GeoParsedResult) {
            GeoParsedResult geo = (GeoParsedResult) parsed;
            field("latitude", Double.toString(geo.getLatitude()));
            field("longitude", Double.toString(geo.getLongitude()));
            field("altitude", Double.toString(geo.getAltitude()));
            field("query", geo.getQuery());
        } else if (parsed instanceof AddressBookParsedResult) {
            AddressBookParsedResult card = (AddressBookParsedResult) parsed;
            fields("name", card.getNames());
            fields("nickname", card.getNicknames());
            field("pronunciation", card.getPronunciation());
            fields("phone", card.getPhoneNumbers());
            fields("email", card.getEmails());
            field("im", card.getInstantMessenger());
            field("note", card.getNote());
            fields("address", card.getAddresses());
            field("title", card.getTitle());
            field("org", card.getOrg());
            fields("url", card.getURLs());
            field("birthday", card.getBirthday());
            fields("geo", card.getGeo());
        }
        return line.toString();
    }

    public static void main(String[] args) throws IOException {
        ZxingResultOracle oracle = new ZxingResultOracle();
        BufferedWriter out = new BufferedWriter(new OutputStreamWriter(System.out, StandardCharsets.UTF_8));
        for (String hex : Files.readAllLines(Paths.get(args[0]), StandardCharsets.US_ASCII)) {
            out.write(oracle.describe(fromHex(hex.trim())));
            out.write('\n');
        }
        out.flush();
    }
}
