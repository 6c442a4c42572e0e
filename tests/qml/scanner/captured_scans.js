.pragma library
// The real scanner's signals, in order, as tests/qml/scanner_capture recorded them on loopback:
// [signal, arguments...]. wholeScan: the four tests; noSystemDns: DNS and ping with no system DNS.
var scans = {
 "noSystemDns": [
  [
   "currentTestChanged",
   1
  ],
  [
   "testDone",
   1,
   {
    "duration": 0,
    "result": {},
    "test": "dns"
   }
  ],
  [
   "currentTestChanged",
   0
  ],
  [
   "finished",
   {
    "city": "Test city",
    "country": "Test country",
    "duration": 0,
    "error": "Cannot determine the system DNS servers",
    "ip": "1.2.3.4",
    "isp": "Test ISP",
    "tests": [
     {
      "duration": 0,
      "result": {},
      "test": "dns"
     }
    ],
    "timestamp": 1797671287
   }
  ],
  [
   "errorOccurred",
   1,
   "Cannot determine the system DNS servers"
  ]
 ],
 "wholeScan": [
  [
   "currentTestChanged",
   1
  ],
  [
   "testDone",
   1,
   {
    "duration": 5003,
    "result": {
     "servers": [
      {
       "address": "127.0.0.2",
       "address2": "",
       "description": "Local resolver A",
       "isSystemDns": false,
       "location": "Loopback",
       "queriesError": 0,
       "queriesSent": 40,
       "queriesSuccess": 40,
       "rtt": 20.524999618530273
      },
      {
       "address": "127.0.0.3",
       "address2": "",
       "description": "",
       "isSystemDns": true,
       "location": "Unknown",
       "queriesError": 0,
       "queriesSent": 40,
       "queriesSuccess": 40,
       "rtt": 40.75
      },
      {
       "address": "127.0.0.4",
       "address2": "",
       "description": "Local resolver B",
       "isSystemDns": false,
       "location": "Loopback",
       "queriesError": 0,
       "queriesSent": 40,
       "queriesSuccess": 40,
       "rtt": 51.349998474121094
      }
     ],
     "systemDnsIndex": 1,
     "systemDnsSpeedPerc": 75
    },
    "test": "dns"
   }
  ],
  [
   "currentTestChanged",
   2
  ],
  [
   "testDone",
   2,
   {
    "duration": 5003,
    "result": {
     "icmp": {
      "jitter": 0.4878048896789551,
      "packetLossPerc": 0,
      "received": 41,
      "rtt": 10,
      "samples": [
       14,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       18,
       10,
       10,
       10,
       10,
       10,
       10
      ],
      "sent": 41
     },
     "tcp": {
      "jitter": 0.46341463923454285,
      "packetLossPerc": 0,
      "received": 41,
      "rtt": 10,
      "samples": [
       13,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       10,
       18,
       10,
       10,
       10,
       10,
       10,
       10
      ],
      "sent": 41
     },
     "udp": {
      "jitter": 0,
      "packetLossPerc": 100,
      "received": 0,
      "rtt": 0,
      "samples": [
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1,
       -1
      ],
      "sent": 41
     }
    },
    "test": "ping"
   }
  ],
  [
   "currentTestChanged",
   3
  ],
  [
   "speedtestStateChanged",
   1
  ],
  [
   "speedtestStateChanged",
   2
  ],
  [
   "speedtestStateChanged",
   3
  ],
  [
   "speedtestStateChanged",
   4
  ],
  [
   "speedtestStateChanged",
   5
  ],
  [
   "speedtestStateChanged",
   6
  ],
  [
   "speedtestStateChanged",
   7
  ],
  [
   "speedtestStateChanged",
   8
  ],
  [
   "speedtestStateChanged",
   9
  ],
  [
   "testDone",
   3,
   {
    "duration": 9037,
    "result": {
     "bufferbloat": {
      "downloadJitter": 2,
      "downloadRtt": 11,
      "grade": "A+",
      "noloadJitter": 0,
      "noloadRtt": 10,
      "uploadJitter": 1.3333333730697632,
      "uploadRtt": 10
     },
     "downloadSamples": [
      185.002685546875,
      391.2884826660156,
      370.4208984375,
      367.07135009765625,
      392.867431640625,
      369.5115051269531,
      353.82470703125,
      265.46875,
      5.8540873527526855,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0
     ],
     "downloadSpeed": 36.825008392333984,
     "downloadVolume": 34.86423110961914,
     "ip": "127.0.0.1",
     "isp": "Loopback Networks",
     "serverCountry": "Germany",
     "serverDistance": 0,
     "serverName": "Loopback Frankfurt",
     "uploadSamples": [
      358.3564147949219,
      18.16839599609375,
      346.955322265625,
      0,
      388.9419250488281,
      0,
      350.81036376953125,
      119.39232635498047,
      0,
      0,
      113.08173370361328,
      0,
      0,
      138.2737579345703,
      0,
      124.58329010009766,
      0,
      0,
      148.16835021972656,
      0,
      0,
      123.36188507080078,
      0,
      0,
      118.22181701660156,
      0,
      0,
      129.77426147460938,
      0
     ],
     "uploadSpeed": 40.220794677734375,
     "uploadVolume": 45.71875
    },
    "test": "speedtest"
   }
  ],
  [
   "currentTestChanged",
   4
  ],
  [
   "testDone",
   4,
   {
    "duration": 5001,
    "result": {
     "hops": [
      {
       "error": 0,
       "host": "127.0.0.1",
       "ip": "127.0.0.1",
       "lastRtt": 10,
       "maxRtt": 11,
       "minRtt": 10,
       "recv": 80,
       "rtt": 10,
       "sent": 80
      }
     ]
    },
    "test": "mtr"
   }
  ],
  [
   "currentTestChanged",
   0
  ],
  [
   "finished",
   {
    "city": "Test city",
    "country": "Test country",
    "duration": 24046,
    "error": "",
    "ip": "1.2.3.4",
    "isp": "Test ISP",
    "tests": [
     {
      "duration": 5003,
      "result": {
       "servers": [
        {
         "address": "127.0.0.2",
         "address2": "",
         "description": "Local resolver A",
         "isSystemDns": false,
         "location": "Loopback",
         "queriesError": 0,
         "queriesSent": 40,
         "queriesSuccess": 40,
         "rtt": 20.524999618530273
        },
        {
         "address": "127.0.0.3",
         "address2": "",
         "description": "",
         "isSystemDns": true,
         "location": "Unknown",
         "queriesError": 0,
         "queriesSent": 40,
         "queriesSuccess": 40,
         "rtt": 40.75
        },
        {
         "address": "127.0.0.4",
         "address2": "",
         "description": "Local resolver B",
         "isSystemDns": false,
         "location": "Loopback",
         "queriesError": 0,
         "queriesSent": 40,
         "queriesSuccess": 40,
         "rtt": 51.349998474121094
        }
       ],
       "systemDnsIndex": 1,
       "systemDnsSpeedPerc": 75
      },
      "test": "dns"
     },
     {
      "duration": 5003,
      "result": {
       "icmp": {
        "jitter": 0.4878048896789551,
        "packetLossPerc": 0,
        "received": 41,
        "rtt": 10,
        "samples": [
         14,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         18,
         10,
         10,
         10,
         10,
         10,
         10
        ],
        "sent": 41
       },
       "tcp": {
        "jitter": 0.46341463923454285,
        "packetLossPerc": 0,
        "received": 41,
        "rtt": 10,
        "samples": [
         13,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         10,
         18,
         10,
         10,
         10,
         10,
         10,
         10
        ],
        "sent": 41
       },
       "udp": {
        "jitter": 0,
        "packetLossPerc": 100,
        "received": 0,
        "rtt": 0,
        "samples": [
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1,
         -1
        ],
        "sent": 41
       }
      },
      "test": "ping"
     },
     {
      "duration": 9037,
      "result": {
       "bufferbloat": {
        "downloadJitter": 2,
        "downloadRtt": 11,
        "grade": "A+",
        "noloadJitter": 0,
        "noloadRtt": 10,
        "uploadJitter": 1.3333333730697632,
        "uploadRtt": 10
       },
       "downloadSamples": [
        185.002685546875,
        391.2884826660156,
        370.4208984375,
        367.07135009765625,
        392.867431640625,
        369.5115051269531,
        353.82470703125,
        265.46875,
        5.8540873527526855,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0
       ],
       "downloadSpeed": 36.825008392333984,
       "downloadVolume": 34.86423110961914,
       "ip": "127.0.0.1",
       "isp": "Loopback Networks",
       "serverCountry": "Germany",
       "serverDistance": 0,
       "serverName": "Loopback Frankfurt",
       "uploadSamples": [
        358.3564147949219,
        18.16839599609375,
        346.955322265625,
        0,
        388.9419250488281,
        0,
        350.81036376953125,
        119.39232635498047,
        0,
        0,
        113.08173370361328,
        0,
        0,
        138.2737579345703,
        0,
        124.58329010009766,
        0,
        0,
        148.16835021972656,
        0,
        0,
        123.36188507080078,
        0,
        0,
        118.22181701660156,
        0,
        0,
        129.77426147460938,
        0
       ],
       "uploadSpeed": 40.220794677734375,
       "uploadVolume": 45.71875
      },
      "test": "speedtest"
     },
     {
      "duration": 5001,
      "result": {
       "hops": [
        {
         "error": 0,
         "host": "127.0.0.1",
         "ip": "127.0.0.1",
         "lastRtt": 10,
         "maxRtt": 11,
         "minRtt": 10,
         "recv": 80,
         "rtt": 10,
         "sent": 80
        }
       ]
      },
      "test": "mtr"
     }
    ],
    "timestamp": 1797671286
   }
  ]
 ]
}
